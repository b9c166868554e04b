// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every window shares: the scaling of a built layout to the screen, the
// reading of input boxes, unit conversion of kept inputs, and the place where
// handlers run so that an error never unwinds through the toolkit.

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

class QLabel;
class QLineEdit;
class QWidget;

// The two units of one quantity, a factor of 1000 apart, each factor the
// double nearest to its decimal value.
struct UnitChoice {
    double largeFactor;
    double smallFactor;
    QString largeCaption;
    QString smallCaption;
};

extern const UnitChoice ResistanceUnits;  // kΩ or Ω
extern const UnitChoice CapacitanceUnits; // µF or nF
extern const UnitChoice InductanceUnits;  // H or mH

// Layout geometry is stored in pixels at this density.
inline constexpr double DesignPixelsPerInch = 120.0;

// Turns a window built from its layout into screen pixels: geometry of the
// window and of the controls on `client` by logical DPI / 120, font heights
// (the `fontHeight` property, pixels at 120 ppi) into points, self-sizing
// labels (the `autoSize` property) fitted to their texts, and the fixed
// screen position.  Pictures follow when the window is shown (FormEvents).
void ScaleToScreen(QWidget *window, QWidget *client);

// Sets a label's caption; a self-sizing label keeps its left and top edges.
void SetCaption(QLabel *label, const QString &text);

std::string ToStd(const QString &text);
QString FromStd(const std::string &text);
// The text with the component names' index digits written as subscripts.
QString Subscripted(const QString &text);

// Reads boxes 0 to n-1 into values; the first empty or non-positive box gets
// the focus and the "Input error" dialog, and its message lands in errorText.
void ReadParameters(std::span<QLineEdit *const> edits, int n, bool firstBoxOptional,
                    std::span<double> values, QString &errorText);

// Rewrites every non-empty box with `convert` applied to its number.  A box
// that fails keeps no number in the old unit: a text that is no number stays
// as it is, a number that cannot be written in the new unit is emptied.  The
// other boxes are converted all the same; the first failure is returned.
std::exception_ptr ConvertKeptInputs(std::initializer_list<QLineEdit *> boxes,
                                     const std::function<double(double)> &convert, int decimals);

// The regional decimal and thousands separators, reduced to ASCII.
void ReadRegionalSettings();
char AsciiSeparator(const QString &separator, char fallback);

// The dialog for an error that escaped a handler: "OK" goes on, "Abort" ends
// the program at once with exit code 0.
void ShowUnexpectedError(const QString &message);
QString UnexpectedErrorText(const QString &message);

// Runs one handler; an error it raises ends it here and is reported.
template <typename Handler> void RunHandler(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        ShowUnexpectedError(QString::fromUtf8(error.what()));
    }
}

// A slot functor for connect(): runs window->*handler through RunHandler.
template <typename Window> auto Guarded(Window *window, void (Window::*handler)())
{
    return [window, handler] { RunHandler([&] { (window->*handler)(); }); };
}

// A window's own events: loads its pictures (the `picture` property of a
// label) when it is first shown, calls its activation handler when it first
// becomes active after being shown (returning from a dialog over it does not
// count again), keeps Esc from closing it, and takes the regional separators
// again when the desktop announces a change of locale.
class FormEvents : public QObject {
public:
    FormEvents(QWidget *window, std::function<void()> onActivate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> onActivate;
    bool pending = false;
};
