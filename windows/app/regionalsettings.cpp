// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "regionalsettings.h"

#include "separators.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPointer>
#include <QString>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>

#include <cwchar>

#include <windows.h>
#endif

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

#ifdef Q_OS_WIN
namespace {

// One of the user's regional settings as Windows holds it now. Qt keeps the
// locale the user had when the program started; Region may since have
// switched the format to another language's.
QString UserLocaleInfo(LCTYPE type)
{
    wchar_t value[LOCALE_NAME_MAX_LENGTH] = {};
    if (!GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, value, LOCALE_NAME_MAX_LENGTH))
        return {};
    return QString::fromWCharArray(value);
}

} // namespace
#endif

void ReadRegionalSettings()
{
    const QLocale locale;
#ifdef Q_OS_WIN
    if (locale == QLocale::system()) {
        calc::SetSeparators(AsciiSeparator(UserLocaleInfo(LOCALE_SDECIMAL), '.'),
                            AsciiSeparator(UserLocaleInfo(LOCALE_STHOUSAND), ','));
        return;
    }
#endif
    calc::SetSeparators(AsciiSeparator(locale.decimalPoint(), '.'),
                        AsciiSeparator(locale.groupSeparator(), ','));
}

namespace {

class LocaleChangeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
            ReadRegionalSettings();
        return false;
    }
};

#ifdef Q_OS_WIN
// Windows tells every top-level window of a change of the regional settings
// (WM_SETTINGCHANGE for "intl"); Qt passes it on to no one, so the
// application gets the locale change it gets from the desktop elsewhere.
class RegionalSettingsNotice : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->lParam &&
            std::wcscmp(reinterpret_cast<const wchar_t *>(msg->lParam), L"intl") == 0)
            QCoreApplication::postEvent(QCoreApplication::instance(),
                                        new QEvent(QEvent::LocaleChange));
        return false;
    }
};
#endif

} // namespace

void FollowRegionalSettings()
{
    // One filter for the application object, however often it is prepared.
    static QPointer<LocaleChangeFilter> filter;
    if (!filter) {
        filter = new LocaleChangeFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
#ifdef Q_OS_WIN
        static RegionalSettingsNotice notice;
        QCoreApplication::instance()->installNativeEventFilter(&notice);
#endif
    }
}
