/*
 * Builds the About dialog. At the top are a moon badge, the name in a larger bold font, and
 * description, edition, version and language labels. Below them, a tab widget holds the installed
 * CREDITS and LICENSE pages, followed by an OK button. TextPage reads each file into a read-only,
 * fixed-pitch page sized for 80 columns, or writes a note there when the file cannot be opened.
 * The dialog deletes itself when closed, and mouse presses on its upper part and key presses that
 * reach it both accept it.
 */
#include "ui/AboutWindow.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Version.h"
#include "ui/MoonPictureWidget.h"

namespace corvane::ui {

namespace {

// A read-only, scrollable page of one installed text file, or a note that
// it is missing so the window never shows an empty page.
QPlainTextEdit* TextPage(const std::filesystem::path& file, QWidget* parent) {
    auto* page = new QPlainTextEdit(parent);
    page->setReadOnly(true);
    // No wrapping, so the columns stay as the file lays them out.
    page->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The files are laid out in columns for a fixed-pitch font.
    page->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QString path = QString::fromStdString(file.string());
    QFile source(path);
    // Text mode turns CRLF line ends into LF, and the bytes are read as UTF-8.
    if (source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        page->setPlainText(QString::fromUtf8(source.readAll()));
    } else {
        page->setPlainText(AboutWindow::tr("%1 is missing from this installation.").arg(path));
    }
    // Room for 80 columns beside the scroll bar, so no line needs sideways scrolling.
    const QFontMetrics metrics(page->font());
    // Frame and document margin on both sides; for example, a frame width of 1 and a margin of 4
    // give 10 pixels.
    const int margins = 2 * (page->frameWidth() + static_cast<int>(page->document()->documentMargin()));
    // The width is 80 'M' advances plus margins plus the scroll bar, and the height is 16 lines
    // plus margins, so each tab shows at least that much.
    page->setMinimumSize(metrics.horizontalAdvance(QString(80, QLatin1Char('M'))) + margins +
                             page->verticalScrollBar()->sizeHint().width(),
                         metrics.lineSpacing() * 16 + margins);
    return page;
}

}  // namespace

AboutWindow::AboutWindow(const std::filesystem::path& dataFolder, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About Corvane"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The dialog frees itself when closed, so any pointer to it goes stale then.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* badge = new MoonPictureWidget(this, 56);
    badge->SetIllumination(10, "N");
    auto* name = new QLabel(QStringLiteral("Corvane"), this);
    QFont nameFont = name->font();
    // 1.8 times the label's own size; for example, 10 pt becomes 18 pt.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.8);
    nameFont.setBold(true);
    name->setFont(nameFont);
    auto* description = new QLabel(tr("Moon phase predictions for fishing and other outdoor activities"), this);
    auto* edition = new QLabel(tr("Edition %1").arg(QLatin1String(kEdition)), this);
    auto* version = new QLabel(tr("Version %1").arg(QLatin1String(kVersion)), this);
    // Object names let other code find these labels with findChild.
    version->setObjectName(QStringLiteral("Version"));
    //: The language of this translation, named in itself ("Deutsch", "Français").
    const QString language = tr("English");
    auto* translation = new QLabel(tr("Language: %1").arg(language), this);
    translation->setObjectName(QStringLiteral("Translation"));

    auto* texts = new QTabWidget(this);
    texts->setObjectName(QStringLiteral("CreditsAndLicence"));
    QPlainTextEdit* credits = TextPage(dataFolder / "CREDITS", texts);
    credits->setObjectName(QStringLiteral("Credits"));
    QPlainTextEdit* licence = TextPage(dataFolder / "LICENSE", texts);
    licence->setObjectName(QStringLiteral("Licence"));
    texts->addTab(credits, tr("Credits"));
    texts->addTab(licence, tr("Licence"));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 20);
    layout->setSpacing(6);
    // The badge and name are centred as widgets, while the labels below span the full width and
    // centre their text instead.
    for (QWidget* widget : {static_cast<QWidget*>(badge), static_cast<QWidget*>(name)}) {
        layout->addWidget(widget, 0, Qt::AlignHCenter);
    }
    for (QLabel* label : {description, edition, version, translation}) {
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    layout->addSpacing(10);
    // Stretch 1: the tabs take all the height the dialog gains when resized.
    layout->addWidget(texts, 1);
    layout->addSpacing(6);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    // Clicks on the upper part close it too; the texts keep theirs.
    for (QWidget* widget : {static_cast<QWidget*>(badge), static_cast<QWidget*>(name),
                            static_cast<QWidget*>(description), static_cast<QWidget*>(edition),
                            static_cast<QWidget*>(version), static_cast<QWidget*>(translation)}) {
        // Their presses go to eventFilter; the text pages and the OK button are not watched.
        widget->installEventFilter(this);
    }
    // Starting on OK rather than in a page, keys the button does not use reach keyPressEvent.
    ok->setFocus();
}

// Covers presses on the dialog's own area, such as its margins and spacing.
void AboutWindow::mousePressEvent(QMouseEvent*) { accept(); }

// Keys the texts use for scrolling and selecting never reach here.
void AboutWindow::keyPressEvent(QKeyEvent*) { accept(); }

// Returning true consumes the press so the watched label never sees it; every other event passes
// on.
bool AboutWindow::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return false;
}

}  // namespace corvane::ui
