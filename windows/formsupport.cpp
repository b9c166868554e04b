// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formsupport.h"

#include "calcutils.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QVariant>

#include <cmath>
#include <cstdio>
#include <cstdlib>

const UnitChoice ResistanceUnits{1000, 1, QStringLiteral("kΩ"), QStringLiteral("Ω")};
const UnitChoice CapacitanceUnits{1e-6, 1e-9, QStringLiteral("µF"), QStringLiteral("nF")};
const UnitChoice InductanceUnits{1, 0.001, QStringLiteral("H"), QStringLiteral("mH")};

namespace {

// Screen position of every window's frame, in design pixels.
constexpr int WindowLeft = 156;
constexpr int WindowTop = 73;
constexpr int MenuBarHeight = 25;
constexpr double PointsPerDesignPixel = 72.0 / DesignPixelsPerInch;

int Scaled(int designPixels, double factor)
{
    return static_cast<int>(std::lround(designPixels * factor));
}

QRect Scaled(const QRect &rect, double factor)
{
    return {Scaled(rect.x(), factor), Scaled(rect.y(), factor), Scaled(rect.width(), factor),
            Scaled(rect.height(), factor)};
}

void ApplyFontHeight(QWidget *widget)
{
    const QVariant height = widget->property("fontHeight");
    if (!height.isValid())
        return;
    QFont font = widget->font();
    font.setPointSizeF(height.toInt() * PointsPerDesignPixel);
    widget->setFont(font);
}

void FitToText(QLabel *label)
{
    if (label->property("autoSize").toBool())
        label->resize(label->sizeHint());
}

// A picture is drawn for 120 ppi. It is decoded when its window is first
// shown, on the screen it is shown on, and resampled once to the control's
// size in device pixels, so that it is drawn 1:1 and crisp at every density.
void LoadPicture(QLabel *picture)
{
    const QString resource = picture->property("picture").toString();
    if (resource.isEmpty() || !picture->pixmap().isNull())
        return;
    QImage image(resource);
    const qreal ratio = picture->devicePixelRatioF();
    const QSize deviceSize = (QSizeF(picture->size()) * ratio).toSize();
    if (image.size() != deviceSize)
        image = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    picture->setPixmap(pixmap);
}

} // namespace

void ScaleToScreen(QWidget *window, QWidget *client)
{
    const double factor = window->screen()->logicalDotsPerInch() / DesignPixelsPerInch;
    auto *menuBar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);

    // The layout stores the window's outer size, the menu bar included.
    QSize clientSize = window->size();
    if (menuBar)
        clientSize.rheight() -= MenuBarHeight;

    ApplyFontHeight(window);
    const auto controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        ApplyFontHeight(control);
        control->setGeometry(Scaled(control->geometry(), factor));
        if (auto *label = qobject_cast<QLabel *>(control))
            FitToText(label);
    }

    QSize windowSize(Scaled(clientSize.width(), factor), Scaled(clientSize.height(), factor));
    if (menuBar) {
        // Menus use the desktop's menu font, not the window's.
        menuBar->setFont(QApplication::font(menuBar));
        menuBar->setFixedHeight(Scaled(MenuBarHeight, factor));
        windowSize.rheight() += menuBar->height();
    }
    window->resize(windowSize);
    window->move(Scaled(WindowLeft, factor), Scaled(WindowTop, factor));
}

void SetCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    FitToText(label);
}

std::string ToStd(const QString &text)
{
    return text.toStdString();
}

QString FromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

QString Subscripted(const QString &text)
{
    return FromStd(calc::SubscriptIndices(ToStd(text)));
}

void ReadParameters(std::span<QLineEdit *const> edits, int n, bool firstBoxOptional,
                    std::span<double> values, QString &errorText)
{
    errorText.clear();
    for (int i = 0; i < n && errorText.isEmpty(); ++i) {
        QLineEdit *box = edits[i];
        const QString text = box->text();
        if (i == 0 && firstBoxOptional && text.isEmpty())
            continue;
        if (text.isEmpty()) {
            errorText = QStringLiteral("Missing parameter value");
        } else {
            values[i] = calc::TextToNumber(ToStd(text));
            if (!calc::Greater(values[i], 0.0))
                errorText = QStringLiteral("Parameter value must be positive");
        }
        if (!errorText.isEmpty())
            box->setFocus();
    }
    if (!errorText.isEmpty()) {
        QMessageBox::critical(edits[0]->window(), QStringLiteral("Input error"),
                              errorText + QLatin1Char('!'));
    }
}

std::exception_ptr ConvertKeptInputs(std::initializer_list<QLineEdit *> boxes,
                                     const std::function<double(double)> &convert, int decimals)
{
    std::exception_ptr firstError;
    for (QLineEdit *box : boxes) {
        if (box->text().isEmpty())
            continue;
        try {
            const double value = calc::TextToNumber(ToStd(box->text()));
            try {
                box->setText(FromStd(calc::FormatValue(convert(value), decimals)));
            } catch (const calc::CalcError &) {
                box->clear();
                throw;
            }
        } catch (const calc::CalcError &) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    return firstError;
}

char AsciiSeparator(const QString &separator, char fallback)
{
    if (separator.size() != 1)
        return fallback;
    const QChar c = separator.front();
    if (c.unicode() < 128)
        return static_cast<char>(c.unicode());
    switch (c.unicode()) {
    case 0x066B: // Arabic decimal separator
    case 0x00B7: // middle dot
    case 0x2024: // one dot leader
    case 0xFF0E: // fullwidth full stop
        return '.';
    case 0x066C: // Arabic thousands separator
    case 0x060C: // Arabic comma
    case 0xFF0C: // fullwidth comma
        return ',';
    case 0x2019: // right single quotation mark
    case 0x02BC: // modifier letter apostrophe
        return '\'';
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
    case 0x2212: // minus sign
        return '-';
    default:
        break;
    }
    // No-break, narrow no-break, thin and the other spaces.
    return c.isSpace() ? ' ' : fallback;
}

void ReadRegionalSettings()
{
    const QLocale locale;
    calc::SetSeparators(AsciiSeparator(locale.decimalPoint(), '.'),
                        AsciiSeparator(locale.groupSeparator(), ','));
}

QString UnexpectedErrorText(const QString &message)
{
    QString m = message;
    if (!m.isEmpty() && !m.endsWith(QLatin1Char('.')))
        m += QLatin1Char('.');
    return m + QStringLiteral("\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
                              "Press Abort to kill the program.");
}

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

FormEvents::FormEvents(QWidget *window, std::function<void()> onActivate)
    : QObject(window), onActivate(std::move(onActivate))
{
    window->installEventFilter(this);
}

bool FormEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::LocaleChange:
        ReadRegionalSettings();
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return true;
        break;
    case QEvent::Show:
        // A window restored from the task bar is shown by the system, not by
        // the program, and does not start over.
        if (!event->spontaneous()) {
            pending = true;
            for (QLabel *label : static_cast<QWidget *>(watched)->findChildren<QLabel *>())
                LoadPicture(label);
        }
        break;
    case QEvent::WindowActivate:
        if (pending) {
            pending = false;
            onActivate();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
