#include "app/formAbout.h"

#include "app/AppInfo.h"
#include "app/SystemInfo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>

// The program's resources live in the UI library, which is static: name them so that the
// linker keeps them.
static void InitResources() {
    // The macro declares a function with external linkage, so Qt requires it to be used outside
    // any namespace; that is why this wrapper stands at global scope.
    Q_INIT_RESOURCE(resources);
}

namespace zw {
namespace {

constexpr int BoxWidth = 340;

// A label whose caption is an address: drawn underlined in its colour, a click hands the
// caption (with `prefix`) to the desktop.
class LinkLabel final : public QLabel {
public:
    // The address serves as caption and target at once, so changing the text later also changes
    // what a click opens.
    LinkLabel(const QString& name, const QString& address, const QColor& colour,
              const QString& prefix, QWidget* parent)
        : QLabel(parent), prefix_(prefix) {
        setObjectName(name);
        // Plain text stops QLabel from detecting markup, so the text is drawn exactly as it is
        // sent.
        setTextFormat(Qt::PlainText);
        setText(address);
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, colour);
        setPalette(colours);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the label that was pressed, even when the pointer has moved
        // away. The bounds test lets the user drag off the label to call a click off.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            // What the desktop does with the address is its own affair: nothing is reported.
            TheDesktop().OpenAddress(QUrl(prefix_ + text()));
        }
        QLabel::mouseReleaseEvent(event);
    }

private:
    QString prefix_;
};

QLabel* MakeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // Long texts break at the fixed width the constructor gives their frame instead of widening
    // the window.
    label->setWordWrap(true);
    return label;
}

QGroupBox* MakeFrame(const QString& name, const QString& caption, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    // The layout installs itself on the frame, which owns it from then on. Callers add labels
    // through frame->layout(), which would be null without this line.
    new QVBoxLayout(frame);
    return frame;
}

const QColor EMailColour(0, 0, 128);
const QColor WebColour(0, 0, 255);

} // namespace

formAbout::formAbout() {
    // Must run before the pixmap below is loaded from its ":/" path, or the picture could be
    // missing.
    InitResources();
    setObjectName(QStringLiteral("formAbout"));
    setWindowTitle(QStringLiteral("About ") + AppInfo::title());

    auto* picApp = new QLabel(this);
    picApp->setObjectName(QStringLiteral("picApp"));
    picApp->setPixmap(QPixmap(QStringLiteral(":/zonewright/zonewright-64.png")));
    picApp->setAlignment(Qt::AlignCenter);

    QGroupBox* formAppInfo =
        MakeFrame(QStringLiteral("formAppInfo"), QStringLiteral("Application Info"), this);
    formAppInfo->layout()->addWidget(
        MakeLabel(QStringLiteral("labelAppName"), AppInfo::title(), formAppInfo));
    formAppInfo->layout()->addWidget(MakeLabel(QStringLiteral("labelAppVersion"),
                                               QStringLiteral("Version %1.%2.%3")
                                                   .arg(AppInfo::versionMajor())
                                                   .arg(AppInfo::versionMinor())
                                                   .arg(AppInfo::versionRevision()),
                                               formAppInfo));

    QGroupBox* frameAboutInfo = MakeFrame(QStringLiteral("frameAboutInfo"),
                                          QStringLiteral("Program and Author Info"), this);
    const QString mailto = QStringLiteral("mailto:");
    frameAboutInfo->layout()->addWidget(
        MakeLabel(QStringLiteral("labelDesc"), AppInfo::description(), frameAboutInfo));
    frameAboutInfo->layout()->addWidget(
        MakeLabel(QStringLiteral("labelAuthor"), AppInfo::author(), frameAboutInfo));
    frameAboutInfo->layout()->addWidget(new LinkLabel(
        QStringLiteral("labelEMail"), AppInfo::authorEMail(), EMailColour, mailto, frameAboutInfo));
    frameAboutInfo->layout()->addWidget(new LinkLabel(QStringLiteral("labelWebSite"),
                                                      AppInfo::authorWebSite(), WebColour,
                                                      QString(), frameAboutInfo));

    QGroupBox* formCompanyInfo =
        MakeFrame(QStringLiteral("formCompanyInfo"), QStringLiteral("Company Info"), this);
    formCompanyInfo->layout()->addWidget(
        MakeLabel(QStringLiteral("labelCompanyName"), AppInfo::companyName(), formCompanyInfo));
    formCompanyInfo->layout()->addWidget(new LinkLabel(QStringLiteral("labelCompanyEMail"),
                                                       AppInfo::companyEMail(), EMailColour, mailto,
                                                       formCompanyInfo));
    formCompanyInfo->layout()->addWidget(new LinkLabel(QStringLiteral("labelCompanyWebSite"),
                                                       AppInfo::companyWebSite(), WebColour,
                                                       QString(), formCompanyInfo));

    QLabel* formCopyright = MakeLabel(QStringLiteral("formCopyright"), AppInfo::copyright(), this);
    formCopyright->setAlignment(Qt::AlignCenter);

    buttonOk_ = new QPushButton(QStringLiteral("&Ok"), this);
    buttonOk_->setObjectName(QStringLiteral("buttonOk"));
    buttonOk_->setDefault(true);
    buttonSysInfo_ = new QPushButton(QStringLiteral("&System Info..."), this);
    buttonSysInfo_->setObjectName(QStringLiteral("buttonSysInfo"));
    // Push buttons in a QDialog are auto-default, so this one would take over as the default
    // button when focused. Turning that off leaves Ok the default.
    buttonSysInfo_->setAutoDefault(false);
    connect(buttonOk_, &QPushButton::clicked, this, [this] { buttonOk_Click(); });
    connect(buttonSysInfo_, &QPushButton::clicked, this, [this] { buttonSysInfo_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(buttonOk_);
    buttons->addWidget(buttonSysInfo_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picApp);
    layout->addWidget(formAppInfo);
    layout->addWidget(frameAboutInfo);
    layout->addWidget(formCompanyInfo);
    layout->addWidget(formCopyright);
    layout->addLayout(buttons);
    // The widths are fixed before the window takes its size, so that the height is worked out for
    // text wrapped at this width.
    for (QGroupBox* frame : {formAppInfo, frameAboutInfo, formCompanyInfo}) {
        frame->setFixedWidth(BoxWidth);
    }
    formCopyright->setFixedWidth(BoxWidth);

    // Nothing can be edited here, so Enter, Esc and the close box all press the same button and
    // end in finish().
    setEnterButton(buttonOk_);
    setEscapeButton(buttonOk_);
    setFrameCloseButton(buttonOk_);
    setDefaultSize();
    // Needs the size that setDefaultSize() has just set.
    setFixedSize(size()); // the About box is not resized
}

void formAbout::buttonOk_Click() {
    // The window is destroyed later, not inside this call, so the button still exists while its
    // click is being handled.
    finish();
}

void formAbout::buttonSysInfo_Click() {
    StartSysInfo(this);
}

} // namespace zw
