// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "applicationstyle.h"

#include "deferredicon.h"
#include "keyboardaccess.h"

#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// The application's style with the icons of toolbars' and menu bars'
// overflow buttons built when first drawn. Every menu bar asks for that icon
// when it is created; the style reads it from a PNG file, and reading a PNG
// file makes Qt load every image format plugin (the SVG one with the SVG
// library) to ask whether it reads PNG. The button is shown only when the
// menus do not fit. The style always has a picture for it.
class DeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
            standardIcon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(standardIcon, option, widget);
        std::optional<QStyleOption> kept;
        if (option)
            kept = *option;
        return QIcon(new DeferredIconEngine([style = QPointer<QStyle>(baseStyle()), standardIcon,
                                             kept, widget = QPointer<const QWidget>(widget)] {
            return style ? style->standardIcon(standardIcon, kept ? &*kept : nullptr, widget)
                         : QIcon();
        }));
    }
};

} // namespace

QStyle *ApplicationStyle(const QString &name)
{
    return WithKeyboardMenuBar(new DeferredIconStyle(name));
}
