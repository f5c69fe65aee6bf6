#pragma once

#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

namespace corvane::ui {

// A button with a picture above its caption, keeping its place while hidden
// so that the row beside it does not shift.
QToolButton* PictureButton(const QString& name, const QString& text, const QIcon& icon, QWidget* parent);

// The pictures of the Solunar Information window's buttons, drawn so that
// they stay sharp at any pixel ratio.
QIcon ClockIcon();
QIcon EffectIcon();
QIcon ReportIcon();
// The Solunar Effect window's next-rows button.
QIcon NextIcon();

}  // namespace corvane::ui
