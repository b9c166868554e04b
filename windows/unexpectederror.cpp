// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unexpectederror.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

QString UnexpectedErrorText(const QString &message)
{
    QString m = message;
    if (!m.isEmpty() && !m.endsWith(QLatin1Char('.')))
        m += QLatin1Char('.');
    return m + QStringLiteral("\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
                              "Press Abort to kill the program.");
}

} // namespace

void ShowUnexpectedError(const QString &message)
{
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QMessageBox box(QMessageBox::Critical, title, UnexpectedErrorText(message),
                    QMessageBox::Ok | QMessageBox::Abort, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Abort) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
}
