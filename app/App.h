#pragma once
// The application object: one for the program's run. It creates the design record
// when the program starts, opens documents handed over by the desktop, and turns any
// exception that no routine caught into the error report (error 9999).
#include <QApplication>
#include <QString>
#include <functional>

class wMain;

class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // The registered application object, or null before it exists.
    static App* Instance();

    bool DownloadCancel = false; // set by the update progress window's Cancel
    bool DownloadReady = false;

    // The program's short version text ("1.0.0").
    static QString ShortVersion();

    void Event_Open();
    bool Event_UnhandledException();
    void Event_OpenDocument(const QString& path);

    // How a handed-over document is opened in the main window; installed by the file subsystem.
    static inline std::function<void(wMain&, const QString&)> OpenDocumentInWindow;

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* e) override;
};
