// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layoutscaling.h"

#include "pictures.h"
#include "resourcelocale.h"
#include "screenplacement.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Screen position of every window's frame, in design pixels.
constexpr int WindowLeft = 156;
constexpr int WindowTop = 73;
constexpr int MenuBarHeight = 25;
constexpr double PointsPerDesignPixel = 72.0 / DesignPixelsPerInch;

QStringList &ChosenTypefaces()
{
    static QStringList families;
    return families;
}

QStringList LayoutTypefaces()
{
    const QStringList &chosen = ChosenTypefaces();
    return chosen.isEmpty() ? QStringList{QApplication::font().family()} : chosen;
}

int Scaled(int designPixels, double factor)
{
    return static_cast<int>(std::lround(designPixels * factor));
}

QRect Scaled(const QRect &rect, double factor)
{
    return {Scaled(rect.x(), factor), Scaled(rect.y(), factor), Scaled(rect.width(), factor),
            Scaled(rect.height(), factor)};
}

// A font as a layout gives it: a height in design pixels, bold, italic or
// underlined where the layout says so, in the layouts' typeface.
struct DesignFont {
    int height = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // At `share` of the scale `density`.  Every property is the control's
    // own, so that no font the desktop sets, for the application or for a
    // kind of control, reaches it.
    QFont At(double density, double share) const
    {
        // Built from a family, not from the application's font, so that
        // none of the desktop's settings comes with it.
        const QStringList families = LayoutTypefaces();
        QFont font(families.front());
        font.setFamilies(families);
        font.setPointSizeF(PointSize(density, share));
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
#ifdef Q_OS_WIN
        // Measured in fractional widths, as on the other platforms, where the
        // layouts' texts were fitted: GDI's whole-pixel glyph widths make
        // longer lines, and the Schering bridge's description one line
        // longer than its box.  Qt draws these fonts with DirectWrite.
        font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
        font.setResolveMask(QFont::AllPropertiesResolved);
        return font;
    }

    // Qt draws a font in whole logical pixels, the nearest to its size.  A
    // window scaled down to fit takes the whole number at or below its share
    // of the density's font, so that no text grows against its control and
    // every text that fits at the density's scale still fits.
    double PointSize(double density, double share) const
    {
        if (share == 1.0)
            return height * PointsPerDesignPixel;
        const double pixels = std::floor(std::round(height * density) * share + 1e-9);
        return pixels * PointsPerDesignPixel / density;
    }
};

// The font the layout gives a widget, its window's height where it names
// none of its own.
DesignFont DesignFontOf(const QWidget *widget, int windowHeight)
{
    const QFont font = widget->font();
    const uint own = font.resolveMask();
    const QVariant height = widget->property("fontHeight");
    return {height.isValid() ? height.toInt() : windowHeight,
            (own & QFont::WeightResolved) && font.bold(),
            (own & QFont::StyleResolved) && font.italic(),
            (own & QFont::UnderlineResolved) && font.underline()};
}

// A button whose translated text needs more room than the layout gives it
// ("Berechnen" on the button drawn for "Calculate") grows to the left into
// the free space beside it, its right edge kept; a text that fits changes
// nothing.
void WidenToText(QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle *style = button->style();
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    const int needed = button->fontMetrics().horizontalAdvance(text) +
                       style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    if (needed <= button->width())
        return;
    QRect geometry = button->geometry();
    geometry.setLeft(geometry.right() + 1 - needed);
    button->setGeometry(geometry);
}

// Menus use the desktop's menu font, not the window's.
QFont MenuFont(const QMenuBar *menuBar)
{
    QFont font = QApplication::font(menuBar);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// A window's layout as stored, and the scale it is shown at.
class WindowLayout : public QObject {
public:
    WindowLayout(QWidget *window, QWidget *client)
        : QObject(window), window(window),
          menuBar(window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly)),
          // Every layout gives its window a font height.
          windowFont(DesignFontOf(window, 0)), designClient(window->size())
    {
        // The layout stores the window's outer size, the menu bar included.
        if (menuBar) {
            designClient.rheight() -= MenuBarHeight;
            menuBar->setFont(MenuFont(menuBar));
            menuBar->installEventFilter(this);
        }
        const auto widgets = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *control : widgets)
            controls.push_back(
                {control, control->geometry(), DesignFontOf(control, windowFont.height)});
    }

    // At the density of the window's screen, as far below it as its frame
    // needs to fit into the free area there.
    QPoint FitTo(QMargins frame)
    {
        const double screenDensity = DensityScale(window->screen());
        const QPoint fixed(Scaled(WindowLeft, screenDensity), Scaled(WindowTop, screenDensity));
        const QSize available = AvailableArea(window, fixed).size();
        Apply(screenDensity, FittingShare(Size(), screenDensity, frame, available));
        return fixed;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        // A platform theme (qt6ct) that changes the desktop's font while the
        // program runs tells only of a new theme.
        case QEvent::ApplicationFontChange:
        case QEvent::ThemeChange:
            menuBar->setFont(MenuFont(menuBar));
            [[fallthrough]];
        case QEvent::StyleChange:
            // Measured once the menu bar has taken the change in.
            QMetaObject::invokeMethod(this, &WindowLayout::FitMenuBar, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Control {
        QWidget *widget;
        QRect geometry;
        DesignFont font;
    };

    LayoutSize Size() const
    {
        if (!menuBar)
            return {designClient};
        return {designClient, MenuBarHeight, menuBar->sizeHint().height()};
    }

    double Scale() const { return density * share; }

    void Apply(double newDensity, double newShare)
    {
        if (newDensity == density && newShare == share) {
            FitMenuBar();
            return;
        }
        density = newDensity;
        share = newShare;
        window->setFont(windowFont.At(density, share));
        for (const Control &control : controls) {
            control.widget->setFont(control.font.At(density, share));
            control.widget->setGeometry(Scaled(control.geometry, Scale()));
            if (auto *label = qobject_cast<QLabel *>(control.widget))
                FitToText(label);
            else if (auto *button = qobject_cast<QPushButton *>(control.widget))
                WidenToText(button);
        }
        if (menuBar)
            menuBar->setFixedHeight(BarHeight());
        window->resize(Size().At(Scale()));
        // Drawn anew for the new size; a window not shown yet gets its
        // pictures when it is.
        if (window->isVisible())
            LoadPictures(window);
    }

    // A menu bar high enough for its menus in the desktop's menu font and
    // style, which may change while the window is shown; the client area
    // below it keeps its size.
    void FitMenuBar()
    {
        if (!menuBar)
            return;
        const int height = BarHeight();
        const int grown = height - menuBar->height();
        if (grown == 0)
            return;
        const QRect frame = window->frameGeometry();
        menuBar->setFixedHeight(height);
        window->resize(window->width(), window->height() + grown);
        // A framed window wholly in the free area stays in it, scaled anew
        // where it must.
        const QRect available = window->screen()->availableGeometry();
        if (window->isVisible() && IsFramed(window) && available.contains(frame)) {
            const QMargins margins = ExpectedFrame(window);
            Apply(density, FittingShare(Size(), density, margins, available.size()));
            window->move(PlacedFrame(frame.topLeft(), window->size(), margins, available));
        }
    }

    // As high as drawn or as its menus need, whichever is higher.
    int BarHeight() const
    {
        return Size().At(Scale()).height() - Scaled(designClient.height(), Scale());
    }

    QWidget *window;
    QMenuBar *menuBar;
    DesignFont windowFont;
    QSize designClient;
    std::vector<Control> controls;
    double density = 0;
    double share = 0;
};

} // namespace

double DensityScale(const QScreen *screen)
{
    return screen->logicalDotsPerInch() / DesignPixelsPerInch;
}

QSize LayoutSize::At(double scale) const
{
    const int bar = menuBar ? std::max(Scaled(menuBar, scale), menuBarNeed) : 0;
    return {Scaled(client.width(), scale), Scaled(client.height(), scale) + bar};
}

double FittingShare(const LayoutSize &layout, double densityScale, QMargins frame, QSize available)
{
    const auto fits = [&](double share) {
        const QSize framed = layout.At(densityScale * share).grownBy(frame);
        return framed.width() <= available.width() && framed.height() <= available.height();
    };
    if (fits(1.0))
        return 1.0;
    if (!fits(SmallestShare))
        return SmallestShare;
    // The largest share that fits, to a thousandth of a pixel.
    double fitting = SmallestShare;
    double tooLarge = 1.0;
    while (tooLarge - fitting > 1e-6) {
        const double middle = (fitting + tooLarge) / 2;
        if (fits(middle))
            fitting = middle;
        else
            tooLarge = middle;
    }
    return fitting;
}

void FitToText(QLabel *label)
{
    if (label->property("autoSize").toBool())
        label->resize(label->sizeHint());
    else if (!label->text().isEmpty() && label->sizeHint().width() > label->width())
        label->resize(label->sizeHint().width(), label->height());
}

void ScaleToScreen(QWidget *window, QWidget *client)
{
    auto *layout = new WindowLayout(window, client);
    PlaceOnScreen(window, [layout](QMargins frame) { return layout->FitTo(frame); });
}

void ChooseLayoutTypeface()
{
    // The layouts were drawn for a typeface of Segoe UI's widths; a wider
    // default (DejaVu Sans on many Linux desktops) pushes the captions into
    // the edit boxes, so a typeface of matching widths is preferred where
    // installed.  Chinese texts take their characters from a typeface drawn
    // for Simplified Chinese after it, the Latin letters and digits still
    // from the first: left to the system's fallback, the Han characters may
    // come in another typeface's forms (Japanese ones, say), or be missing.
    QStringList &chosen = ChosenTypefaces();
    chosen = {QApplication::font().family()};
    const QStringList families = QFontDatabase::families();
    for (const char *family : {"Segoe UI", "Liberation Sans", "Arimo", "Arial"}) {
        if (families.contains(QLatin1String(family))) {
            chosen = {QLatin1String(family)};
            break;
        }
    }
    if (ResourceLocale().language() == QLocale::Chinese) {
        for (const char *family : {"Noto Sans CJK SC", "WenQuanYi Micro Hei", "WenQuanYi Zen Hei"}) {
            if (families.contains(QLatin1String(family)))
                chosen.append(QLatin1String(family));
        }
    }
    if (QApplication::font().families() == chosen)
        return;
    QFont font = QApplication::font();
    font.setFamilies(chosen);
    QApplication::setFont(font);
}
