#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace corvane::ui {

// The large hours and minutes readouts of the Time Zone and Solunar Time
// windows: a bold number in a sunken panel, `fontScale` times the usual
// size and wide enough for `widestText`.
QLabel* Readout(const QString& name, double fontScale, const QString& widestText, QWidget* parent);

// "07" for 7: how the readouts and the zone captions show hours and minutes.
QString TwoDigits(int value);

}  // namespace corvane::ui
