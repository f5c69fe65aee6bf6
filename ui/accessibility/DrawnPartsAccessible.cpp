/*
 * Gives a drawn widget one accessible child per part it paints, so a screen reader can step
 * through them. The list never stores parts: Parts() calls the DrawnParts function on the widget
 * each time, so the count and rectangles follow what was last drawn. Children are made in child()
 * only when first asked for, registered with Qt's accessibility cache, and their ids are kept in
 * partIds_ until the list's destructor removes them. Each child keeps only the widget and its
 * index, finds the list again through the widget, and reads the parts afresh, so an index beyond a
 * shrunken list makes it invalid and empty.
 */
#include "ui/accessibility/DrawnPartsAccessible.h"

#include <QPointer>
#include <QWidget>
#include <optional>

namespace corvane::ui {

namespace {

// One part, by its index in the list; it reads the list again each time.
class DrawnPartAccessible final : public QAccessibleInterface {
public:
    DrawnPartAccessible(QWidget* widget, int index) : widget_(widget), index_(index) {}

    // Becomes false once the widget is gone or the list has shrunk below this index; the same
    // interface can turn valid again if the list grows back.
    bool isValid() const override { return widget_ && index_ < static_cast<int>(List()->Parts().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return List()->window(); }
    QAccessibleInterface* parent() const override { return List(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return List()->PartRole(); }

    QString text(QAccessible::Text t) const override {
        const std::optional<DrawnPart> part = Part();
        if (!part) return {};
        if (t == QAccessible::Name) return part->name;
        if (t == QAccessible::Description) return part->description;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const std::optional<DrawnPart> part = Part();
        if (!part || !widget_) return {};
        // Part rectangles are widget-local; screen readers want screen coordinates, so only the
        // corner is mapped. A part at (0,24) in a widget whose top-left is on screen at (100,200)
        // reports (100,224) with its size unchanged.
        return QRect(widget_->mapToGlobal(part->rect.topLeft()), part->rect.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (!widget_ || !widget_->isVisible()) state.invisible = true;
        return state;
    }

private:
    // Relies on Qt's interface for this widget being the DrawnPartsAccessible the factory made.
    DrawnPartsAccessible* List() const {
        return static_cast<DrawnPartsAccessible*>(QAccessible::queryAccessibleInterface(widget_.data()));
    }
    std::optional<DrawnPart> Part() const {
        if (!widget_) return std::nullopt;
        const std::vector<DrawnPart> parts = List()->Parts();
        // The list may have shrunk since this part was made; a stale index gives no part rather
        // than reading past the end.
        if (index_ >= static_cast<int>(parts.size())) return std::nullopt;
        return parts[static_cast<std::size_t>(index_)];
    }

    // Turns null when the widget is destroyed, which every method checks before reading parts.
    QPointer<QWidget> widget_;
    int index_;
};

}  // namespace

DrawnPartsAccessible::DrawnPartsAccessible(QWidget* widget, QAccessible::Role role, QAccessible::Role partRole,
                                           DrawnParts parts)
    : QAccessibleWidget(widget, role), partRole_(partRole), parts_(std::move(parts)) {}

DrawnPartsAccessible::~DrawnPartsAccessible() {
    // Each id was registered in child(); deleting it here removes the part from the cache along
    // with the list.
    for (const auto& [index, id] : partIds_) QAccessible::deleteAccessibleInterface(id);
}

int DrawnPartsAccessible::childCount() const { return static_cast<int>(Parts().size()); }

QAccessibleInterface* DrawnPartsAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto found = partIds_.find(index); found != partIds_.end()) {
        return QAccessible::accessibleInterface(found->second);
    }
    // Later requests return this same interface through its stored id, which indexOfChild needs to
    // recognise it.
    auto* part = new DrawnPartAccessible(widget(), index);
    partIds_[index] = QAccessible::registerAccessibleInterface(part);
    return part;
}

// Only parts already made by child() can be found; any other interface gives -1.
int DrawnPartsAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (const auto& [index, id] : partIds_) {
        if (QAccessible::accessibleInterface(id) == child) return index;
    }
    return -1;
}

QAccessibleInterface* DrawnPartsAccessible::childAt(int x, int y) const {
    // Qt passes screen coordinates while part rectangles are widget-local.
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    const std::vector<DrawnPart> parts = Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The first matching part wins where rectangles overlap.
        if (parts[i].rect.contains(local)) return child(static_cast<int>(i));
    }
    return nullptr;
}

}  // namespace corvane::ui
