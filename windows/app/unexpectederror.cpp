// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unexpectederror.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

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

// The buttons' texts, which the dialog's sentence names: Qt's own catalogue
// may give two buttons the same word (German "Abbrechen" for both Abort and
// Cancel).
QString OkText()
{
    return QCoreApplication::translate("UnexpectedError", "OK");
}

QString AbortText()
{
    return QCoreApplication::translate("UnexpectedError", "Abort");
}

QString UnexpectedErrorText(const QString &message)
{
    // The message ends as a sentence; one translated with its own full stop
    // (Chinese "。") keeps it.
    QString m = message;
    if (!m.isEmpty() && !m.endsWith(QLatin1Char('.')) && !m.endsWith(QChar(0x3002)))
        m += QLatin1Char('.');
    return m + QStringLiteral("\r\n\r\n") +
           QCoreApplication::translate("UnexpectedError",
                                       "Press %1 to ignore and risk data corruption.\r\n"
                                       "Press %2 to kill the program.")
               .arg(OkText(), AbortText());
}

} // namespace

QString InvalidFloatMessage(const std::string &boxText)
{
    return QCoreApplication::translate("UnexpectedError", "\"%1\" is an invalid float")
        .arg(Shortened(QString::fromStdString(boxText)));
}

QString CalcErrorMessage(const calc::CalcError &error)
{
    if (const auto *convert = dynamic_cast<const calc::ConvertError *>(&error))
        return InvalidFloatMessage(convert->text());
    if (dynamic_cast<const calc::InvalidOperation *>(&error))
        return QCoreApplication::translate("UnexpectedError", "Invalid floating point operation");
    if (dynamic_cast<const calc::DivisionByZero *>(&error))
        return QCoreApplication::translate("UnexpectedError", "Floating point division by zero");
    if (dynamic_cast<const calc::Overflow *>(&error))
        return QCoreApplication::translate("UnexpectedError", "Floating point overflow");
    return QString::fromStdString(error.message());
}

void ShowUnexpectedError(const QString &message, QWidget *window)
{
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QMessageBox box(QMessageBox::Critical, title, UnexpectedErrorText(message),
                    QMessageBox::Ok | QMessageBox::Abort, window);
    box.button(QMessageBox::Ok)->setText(OkText());
    box.button(QMessageBox::Abort)->setText(AbortText());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    if (box.exec() == QMessageBox::Abort) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
}
