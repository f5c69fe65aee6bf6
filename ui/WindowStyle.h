#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace corvane::ui {

// The toolkit's style (the desktop's, or the one named by -style) with the
// menu bar's overflow sign drawn rather than read from an image: the menu
// bar asks for it as it is built, and reading it loads the image-format
// plugins before the window's first paint.
class WindowStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// The double chevron that stands for items with no room left, pointing the
// way the items run: the toolkit's picture of it, drawn sharp at any size
// and pixel ratio.
QIcon OverflowIcon(Qt::LayoutDirection direction);

}  // namespace corvane::ui
