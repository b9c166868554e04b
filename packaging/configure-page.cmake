# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DIN=... -DOUT=... -DPROJECT_VERSION=... -DQUORVANE_RELEASE_DATE=... -P:
# fills a translated manual page's version and date, as configure_file fills
# the English one.
configure_file(${IN} ${OUT} @ONLY)
