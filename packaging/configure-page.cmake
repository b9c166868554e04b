# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DIN=... -DOUT=... -DLANGUAGE=... -DPROJECT_VERSION=...
# -DQUORVANE_RELEASE_DATE=... -P: writes a translated manual page as the
# English one is written (manual-page.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/manual-page.cmake)
quorvane_write_page(${IN} ${OUT} ${LANGUAGE})
