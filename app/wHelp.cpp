/*
 * Runs the help window and decides where its links may go. HelpLinks::Classify sorts a link into
 * three cases: a page inside the help folder to load, a web or mail address to open outside the
 * program, or a link to refuse. HelpViewer will not load any resource outside the help folder, and
 * the window's link handler acts on Classify's answer. Instance keeps one window, whose Help menu
 * is built from the index when it opens, and GotoURL shows a named page after checking that it
 * lies inside the folder.
 */
#include "app/wHelp.h"

#include "app/HelpMenu.h"
#include "core/ErrorReportingProperties.h"
#include "mainwindow/MenuBars.h"
#include "platform/Dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QVBoxLayout>

namespace HelpLinks {

bool InsideFolder(const QString& path, const QString& folder)
{
    const QFileInfo dir(folder);
    // Existing paths are resolved through symbolic links with canonicalFilePath; missing ones are
    // only cleaned, so ".." segments still collapse.
    const QString root = dir.exists() ? dir.canonicalFilePath() : QDir::cleanPath(dir.absoluteFilePath());
    const QFileInfo file(path);
    const QString where = file.exists() ? file.canonicalFilePath() : QDir::cleanPath(file.absoluteFilePath());
    // The added slash means neither the folder itself nor a sibling counts as inside: with root
    // "/p/Help", "/p/Help2/a" fails. An empty root never matches.
    return !root.isEmpty() && where.startsWith(root + QLatin1Char('/'));
}

Decision Classify(const QUrl& link, const QUrl& base, const QString& helpFolder)
{
    // A relative link is resolved against the current page before its scheme is read.
    const QUrl url = link.isRelative() && base.isValid() ? base.resolved(link) : link;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        return {Action::OpenOutside, link};
    if (scheme == QLatin1String("file") && InsideFolder(url.toLocalFile(), helpFolder))
        return {Action::Load, url};
    // Everything else, including file links outside the folder, is refused.
    return {Action::Refuse, link};
}

} // namespace HelpLinks

QVariant HelpViewer::loadResource(int type, const QUrl& name)
{
    // Images and style sheets that a page refers to are checked the same way; a resource outside
    // the help folder yields an empty QVariant, so nothing is shown for it.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile() || !HelpLinks::InsideFolder(url.toLocalFile(), HelpFiles::HelpFolder())) return {};
    return QTextBrowser::loadResource(type, url);
}

const QString wHelp::RefusedText =
    QStringLiteral("This link cannot be opened: the help window opens only its own pages, web pages and mail addresses.");

namespace {
QPointer<wHelp>& openHelp()
{
    static QPointer<wHelp> w;
    return w;
}
} // namespace

wHelp& wHelp::Instance()
{
    if (wHelp* w = Existing()) return *w;
    auto* w = new wHelp;
    // The window is deleted when closed; after that Existing is null and the next Instance builds
    // a fresh window.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->OpenWindow();
    w->show();
    return *w;
}

wHelp* wHelp::Existing() { return openHelp().data(); }

wHelp::wHelp()
{
    openHelp() = this;
    setObjectName(QStringLiteral("wHelp.wHelp"));
    Layout();
    CreateControls();
    AddMenuHandlers();
    // The Open handler names the menu bar and fills the Help menu when the window opens.
    Open = [this] { Event_Open(); };
}

wHelp::~wHelp()
{
    if (openHelp() == this) openHelp() = nullptr;
}

void wHelp::Layout()
{
    SetMenuBar(&MB_Help());
    setWindowTitle(QStringLiteral("Untitled"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setMinimumSize(64, 64);
    // The menu bar's height is added so the content area keeps its designed height of 583 pixels.
    const int bar = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(763, 583 + bar);
}

void wHelp::CreateControls()
{
    HTMLViewer1 = new HelpViewer(Content());
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    // Every link comes to the window first.
    HTMLViewer1->setOpenLinks(false);
    HTMLViewer1->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(20, 14, 20, 20);
    layout->addWidget(HTMLViewer1);
    connect(HTMLViewer1, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A link is followed only when HTMLViewer1_CancelLoad answers false, and then it is
        // resolved against the current page.
        if (!HTMLViewer1_CancelLoad(url)) HTMLViewer1->setSource(HTMLViewer1->source().resolved(url));
    });
}

void wHelp::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
}

void wHelp::Event_Open()
{
    // The bar is named MB_Help before Setup_HelpMenu runs, because that name is what makes it
    // empty the menu first.
    MB_Help().Name = QStringLiteral("MB_Help");
    Globals::Setup_HelpMenu(MB_Help());
}

bool wHelp::_FileClose_Action()
{
    close();
    return false;
}

platform::MenuItem* wHelp::MenuItemNamed(const QString& name) const
{
    // Without a menu bar the answer is null.
    return GetMenuBar() ? GetMenuBar()->Find(name) : nullptr;
}

void wHelp::GotoURL(const QString& page)
{
    Guarded("Help-GotoURL", [&](int&) {
        const QString folder = HelpFiles::HelpFolder();
        // filePath joins the page to the folder, but an absolute page path replaces the folder,
        // and InsideFolder then rejects it unless it lies within the folder.
        const QString path = QDir(folder).filePath(page);
        // No page named, or a name that leads out of the help folder: no file can be formed.
        if (page.isEmpty() || !HelpLinks::InsideFolder(path, folder)) {
            // Each failure shows a message box and leaves the current page as it is.
            platform::Dialogs().messageBox(QStringLiteral("F Nil"), this);
            return;
        }
        if (!QFileInfo(path).isFile()) {
            platform::Dialogs().messageBox(QStringLiteral("F no exists"), this);
            return;
        }
        HTMLViewer1->setSource(QUrl::fromLocalFile(path));
    });
}

bool wHelp::HTMLViewer1_CancelLoad(const QUrl& url)
{
    const HelpLinks::Decision d = HelpLinks::Classify(url, HTMLViewer1->source(), HelpFiles::HelpFolder());
    switch (d.action) {
    case HelpLinks::Action::Load:
        // A page that exists is loaded by the caller; for one that does not, a message is shown
        // and the load is cancelled.
        if (QFileInfo(d.url.toLocalFile()).isFile()) return false;
        platform::Dialogs().messageBox(QStringLiteral("F no exists"), this);
        return true;
    case HelpLinks::Action::OpenOutside:
        // OpenOutside, when set, takes the place of the desktop's URL handler.
        if (OpenOutside) OpenOutside(d.url);
        else QDesktopServices::openUrl(d.url);
        return true;
    case HelpLinks::Action::Refuse:
        // A refused link falls through to the message below.
        break;
    }
    platform::Dialogs().messageBox(RefusedText, this);
    return true;
}
