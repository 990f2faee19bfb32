/*
 * Runs one shared splash window, tracked by a guarded pointer that the constructor sets and the
 * destructor clears. Instance builds, opens and shows it, and marks it to delete itself on close.
 * The Open event fills in the program's version and the catalogue version read from the program
 * folder. A single-shot two-second timer, a press on the window or a press on either label all
 * lead to Bailnow, which brings up the main window and closes the splash once. ShowAbout reuses
 * the same window and stops its timer; when a main window exists, it also makes the splash a
 * window-modal child centred over that window.
 */
#include "app/wSplash.h"

#include "app/App.h"
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "platform/Files.h"
#include "platform/gui/Pictures.h"

#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTextStream>

namespace {
QPointer<wSplash>& openSplash()
{
    // QPointer also resets itself when the QObject is destroyed, so Existing cannot hand back a
    // dangling pointer.
    static QPointer<wSplash> w;
    return w;
}

// Paints the backdrop picture, or a plain panel in the product's colours when the
// picture cannot be read, so the white version lines stay legible.
class SplashContent : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The picture is stretched over the whole widget; the gradient panel below is painted only
        // when the picture accessor yields nothing.
        if (auto picture = Pictures::DuvaroZozidoSplash()) {
            p.drawImage(rect(), *picture);
            return;
        }
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0x1d, 0x4e, 0x7a));
        g.setColorAt(1, QColor(0x0d, 0x26, 0x3f));
        p.fillRect(rect(), g);
        p.setPen(Qt::white);
        QFont f = font();
        f.setPixelSize(40);
        f.setBold(true);
        p.setFont(f);
        // The caption rows sit at fixed pixel offsets laid out for the 643 x 481 content size that
        // the constructor sets.
        p.drawText(QRect(0, 150, width(), 60), Qt::AlignCenter, QStringLiteral("Duvaro Rozeze"));
        f.setPixelSize(16);
        f.setBold(false);
        p.setFont(f);
        p.drawText(QRect(0, 215, width(), 30), Qt::AlignCenter, QStringLiteral("Pump package and dosing tank design"));
    }
};
} // namespace

wSplash& wSplash::Instance()
{
    // A live splash is returned as is, so a second call never stacks another window.
    if (wSplash* w = Existing()) return *w;
    auto* w = new wSplash;
    // With WA_DeleteOnClose, the close() in Bailnow destroys the window, and the destructor then
    // clears the shared pointer.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->OpenWindow();
    w->show();
    return *w;
}

wSplash* wSplash::Existing() { return openSplash().data(); }

void wSplash::ShowAbout()
{
    wSplash& s = Instance();
    if (wMain* main = wMain::Existing()) {
        // Shown within the main window, as a sheet of it.
        s.setParent(main, s.windowFlags());
        s.setWindowModality(Qt::WindowModal);
        // This aligns the two centres: if the main window's centre is at (800, 500) and this
        // window measures 643 x 481 (rect centre 321, 240), the corner lands at (479, 260).
        s.move(main->geometry().center() - s.rect().center());
        s.show();
    }
    // Stopping the single-shot timer keeps the About box from handing over to the main window
    // after two seconds, so only a click closes it.
    s.tmrSplash->SetEnabled(false);
    s.raise();
    s.activateWindow();
}

wSplash::wSplash()
{
    // Registering here lets Existing find the window as soon as it is constructed, before it is
    // opened or shown.
    openSplash() = this;
    setObjectName(QStringLiteral("wSplash"));
    setWindowTitle(QStringLiteral("Splash"));
    // CustomizeWindowHint with only the title hint gives a title bar with none of the default
    // close, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetContentSize(643, 481, false);
    auto* content = new SplashContent(Content());
    content->setGeometry(0, 0, 643, 481);

    auto timer = std::make_unique<platform::Timer>(this);
    timer->Name = QStringLiteral("tmrSplash");
    timer->SetPeriod(2000);
    // In single mode the action runs once after the 2000 ms period, not repeatedly.
    timer->SetMode(platform::Timer::ModeSingle);
    timer->Action = [this] { Bailnow(); };
    tmrSplash = AddTimer(std::move(timer));

    // Each label is placed on the painted content so its white text lies over the backdrop, and a
    // press on a label also ends the splash.
    auto label = [this, content](const char* name, QRect r, const char* font, int size, const QString& text) {
        auto* st = AddControl(std::make_unique<platform::StaticText>(this));
        st->Name = QString::fromLatin1(name);
        st->PlaceIn(content, nullptr);
        st->SetBounds(r.x(), r.y(), r.width(), r.height());
        st->SetTextFont(QString::fromLatin1(font), size, true);
        st->SetTextColor(Qt::white);
        st->SetMultiline(true);
        st->SetAlignment(platform::TextAlign::Left);
        st->SetText(text);
        st->MouseDown = [this](int, int) {
            Bailnow();
            return false;
        };
        return st;
    };
    lblVersion = label("lblVersion", QRect(168, 424, 166, 25), "System", 18, QStringLiteral("Version"));
    // The catalogue label starts empty and stays empty when the catalogue file cannot be read; its
    // 46 x 13 box is the space fitVersionLine measures against.
    lblPDV = label("lblPDV", QRect(577, 461, 46, 13), "Arial", 10, QString());

    Open = [this] { Event_Open(); };
    // Without a primary screen, the window keeps its default position.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

wSplash::~wSplash()
{
    // The pointer is cleared only while it still names this window, so a splash registered since
    // is kept.
    if (openSplash() == this) openSplash() = nullptr;
}

void wSplash::Event_Open()
{
    lblVersion->SetText(QStringLiteral("Version ") + App::ShortVersion());
    DrawPumpDataVersion();
}

void wSplash::DrawPumpDataVersion()
{
    Guarded("Splash-DrawPumpDataVersion", [&](int&) {
        QFile file(QDir(platform::Folders::ProgramFolder()).filePath(QStringLiteral("PumpData.xml")));
        // A missing or unopenable catalogue returns early, leaving the version label blank.
        if (!file.exists() || !file.open(QIODevice::ReadOnly)) return;
        const QString text = QString::fromUtf8(file.readAll());
        lblPDV->SetText(QStringLiteral("PDV ") + Globals::ParseKey(QStringLiteral("Version"), text, 1));
        fitVersionLine();
    });
}

void wSplash::fitVersionLine()
{
    // A catalogue version longer than the corner holds grows to the left on one line,
    // its right edge where the designed label ends, rather than wrap out of sight.
    const int right = 577 + 46;
    // The needed width is the text's advance in the label's own font plus 2 pixels; for example,
    // an advance of 60 gives 62, so the label becomes 62 wide and starts at x 561 (623 - 62).
    const int need = QFontMetrics(lblPDV->Widget()->font()).horizontalAdvance(lblPDV->Text()) + 2;
    // Text that fits the designed 46 pixels leaves the original multiline box untouched.
    if (need <= 46) return;
    // With wrapping off, the widened box shows the whole text on one line.
    lblPDV->SetMultiline(false);
    lblPDV->SetBounds(right - need, 461, need, 13);
}

void wSplash::Bailnow()
{
    // The flag stops a second trigger, such as the timer firing as the user clicks, from bringing
    // up the main window twice or closing again.
    if (bailing_) return;
    bailing_ = true;
    tmrSplash->SetEnabled(false);
    wMain& main = wMain::Instance();
    // The main window is shown and activated before the splash closes, so a visible window exists
    // when the splash goes.
    main.show();
    main.raise();
    main.activateWindow();
    close();
}

void wSplash::mousePressEvent(QMouseEvent* e)
{
    Bailnow();
    // The base handler still runs after the splash has begun to close.
    platform::Window::mousePressEvent(e);
}

// grab renders the widget and its children, the labels included, into a pixmap that is then turned
// into an image.
QImage wSplash::Render() { return grab().toImage(); }
