// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: the separators come from the user's regional settings, and a
// change of them while the program runs (the setting-change notice every
// top-level window receives) is taken up by the next calculation. Runs on
// the windows platform, whose windows receive the notice.

#include "app/application.h"
#include "app/regionalsettings.h"
#include "separators.h"
#include "testsupport.h"

#include <windows.h>

namespace {

// The user's decimal and thousands separators, as the regional settings
// hold them.
struct Separators {
    QString decimal;
    QString thousands;
};

QString LocaleInfo(LCTYPE type)
{
    wchar_t buffer[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 16);
    return QString::fromWCharArray(buffer);
}

Separators UserSeparators()
{
    return {LocaleInfo(LOCALE_SDECIMAL), LocaleInfo(LOCALE_STHOUSAND)};
}

// Sets them as the Region settings of Windows do: the values, then the
// notice to every top-level window.
bool SetUserSeparators(const Separators &separators, bool announce = true)
{
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL,
                        reinterpret_cast<const wchar_t *>(separators.decimal.utf16())) ||
        !SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND,
                        reinterpret_cast<const wchar_t *>(separators.thousands.utf16())))
        return false;
    if (announce)
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                            SMTO_ABORTIFHUNG, 5000, nullptr);
    return true;
}

QString Wheatstone(const QString &r1, const QString &r2, const QString &r3)
{
    Type(fBridges, "edR1", r1);
    Type(fBridges, "edR2", r2);
    Type(fBridges, "edR3", r3);
    Click(fBridges, "btCalc");
    return Text(fBridges, "edR4");
}

} // namespace

class TestWindowsRegion : public QObject {
    Q_OBJECT

    Separators saved;

private slots:
    void initTestCase()
    {
        saved = UserSeparators();
        QVERIFY(SetUserSeparators({QStringLiteral("."), QStringLiteral(",")}));
        PrepareApplication();
        CreateWindows();
        fBridges->show();
        QVERIFY(QTest::qWaitForWindowActive(fBridges));
    }

    void cleanupTestCase()
    {
        DestroyWindows();
        SetUserSeparators(saved);
    }

    void shouldReadTheUsersSeparators()
    {
        QCOMPARE(Wheatstone("4", "1", "1.5"), QStringLiteral("0.375"));
    }

    // The values alone change nothing until Windows announces them; then
    // the next "Calculate" reads and writes with them.
    void shouldFollowTheSettingChangeNotice()
    {
        QVERIFY(SetUserSeparators({QStringLiteral(","), QStringLiteral(".")}, false));
        QCoreApplication::processEvents();
        QCOMPARE(Wheatstone("4", "1", "1.5"), QStringLiteral("0.375"));
        QVERIFY(SetUserSeparators({QStringLiteral(","), QStringLiteral(".")}));
        QTRY_COMPARE(calc::DecimalSeparator(), ',');
        QCOMPARE(calc::ThousandsSeparator(), '.');
        QCOMPARE(Wheatstone("4", "1", "1,5"), QStringLiteral("0,375"));
        DialogAnswerer answerer;
        Type(fBridges, "edR3", QStringLiteral("1.5"));
        Click(fBridges, "btCalc");
        QVERIFY(answerer.seen.shown);
        QVERIFY2(answerer.seen.text.startsWith(QStringLiteral("\"1.5\" is an invalid float.")),
                 qPrintable(answerer.seen.text));
        QVERIFY(SetUserSeparators({QStringLiteral("."), QStringLiteral(",")}));
        QTRY_COMPARE(calc::DecimalSeparator(), '.');
        QCOMPARE(Wheatstone("4", "1", "1.5"), QStringLiteral("0.375"));
    }
};

QTEST_MAIN(TestWindowsRegion)
#include "tst_windowsregion.moc"
