// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unexpectederror.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

// A box text longer than this is shown by its first and last characters
// around an ellipsis: a few lines of the dialog, never a page.
constexpr qsizetype ShownTextLength = 160;

QString Shortened(const QString &text)
{
    if (text.size() <= ShownTextLength)
        return text;
    qsizetype head = ShownTextLength / 2;
    qsizetype tail = text.size() - ShownTextLength / 2;
    // Never half a character outside the Basic Multilingual Plane.
    if (text.at(head - 1).isHighSurrogate())
        --head;
    if (text.at(tail).isLowSurrogate())
        ++tail;
    return text.first(head) + QChar(0x2026) + text.sliced(tail);
}

QString UnexpectedErrorText(const QString &message)
{
    QString m = message;
    if (!m.isEmpty() && !m.endsWith(QLatin1Char('.')))
        m += QLatin1Char('.');
    return m + QStringLiteral("\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
                              "Press Abort to kill the program.");
}

} // namespace

QString InvalidFloatMessage(const std::string &boxText)
{
    return QLatin1Char('"') + Shortened(QString::fromStdString(boxText)) +
           QStringLiteral("\" is an invalid float");
}

void ShowUnexpectedError(const QString &message, QWidget *window)
{
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QMessageBox box(QMessageBox::Critical, title, UnexpectedErrorText(message),
                    QMessageBox::Ok | QMessageBox::Abort, window);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Abort) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
}
