#include "ui/AboutWindow.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/MoonPictureWidget.h"

namespace corvane::ui {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About Corvane"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* badge = new MoonPictureWidget(this, 56);
    badge->SetIllumination(10, "N");
    auto* name = new QLabel(QStringLiteral("Corvane"), this);
    QFont nameFont = name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.8);
    nameFont.setBold(true);
    name->setFont(nameFont);
    auto* description = new QLabel(tr("Moon phase predictions for fishing and other outdoor activities"), this);
    auto* edition = new QLabel(tr("Edition %1").arg(QLatin1String(kEdition)), this);
    auto* version = new QLabel(tr("Version %1").arg(QLatin1String(kVersion)), this);
    version->setObjectName(QStringLiteral("Version"));
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 20);
    layout->setSpacing(6);
    for (QWidget* widget : {static_cast<QWidget*>(badge), static_cast<QWidget*>(name)}) {
        layout->addWidget(widget, 0, Qt::AlignHCenter);
    }
    for (QLabel* label : {description, edition, version}) {
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    layout->addSpacing(10);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Clicks on the labels close it too.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void AboutWindow::mousePressEvent(QMouseEvent*) { accept(); }

void AboutWindow::keyPressEvent(QKeyEvent*) { accept(); }

bool AboutWindow::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        accept();
        return true;
    }
    return false;
}

}  // namespace corvane::ui
