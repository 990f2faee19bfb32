// A command that saves, prints, exports or opens another window while a design field
// still has the focus: the field is left first, so it shows what the design holds and
// what the command then writes or reads.
#include "../dosingwindow/DosingWindowFixture.h"

#include "core/SystemType.h"
#include "mainwindow/MenuBars.h"
#include "platform/Text.h"
#include "prefsdialog/Preferences.h"
#include "printing/PrintDialogs.h"
#include "project/ProjectFile.h"

#include <QApplication>
#include <QClipboard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace {
// Brings the tab page holding a control to the front, so the control can take the focus.
void Reveal(platform::Control* c)
{
    for (QWidget* w = c->Widget(); w && w->parentWidget(); w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
}
} // namespace

class FocusedField : public DosingWindow {
protected:
    // The text pasted (no key filter applies) over the field's text, the focus left in it.
    void Paste(wMain& w, platform::EditField* field, const QString& text)
    {
        field->SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(field->HasFocus()) << field->Name.toStdString();
        field->SelectAll();
        QApplication::clipboard()->setText(text);
        w.EditPaste()->Trigger();
        ASSERT_EQ(field->Text(), text);
    }
    printing::ScopedScriptedPrintDialogs print;
};

TEST_F(FocusedField, EveryCommandLeavesTheFieldFirst)
{
    const struct {
        const char* name;
        std::function<void(wMain&)> run;
    } commands[] = {
        {"Save",
         [this](wMain& w) {
             dialogs->push(projects.filePath("saved.kvkp"));
             w.RunMenuHandler("FileSave");
         }},
        {"Save As",
         [this](wMain& w) {
             dialogs->push(projects.filePath("saved.kvkp"));
             w.RunMenuHandler("FileSaveAs");
         }},
        {"Print Chart", [](wMain& w) { w.RunMenuHandler("FilePrintChart"); }},
        {"Print Package", [](wMain& w) { w.RunMenuHandler("FilePrintPackage"); }},
        {"the Chart tab's Print", [](wMain& w) { w.pbPrintChart_Action(); }},
        {"Export Chart",
         [this](wMain& w) {
             dialogs->push(QString()); // the picture's name is not asked for
             w.RunMenuHandler("ExportChartValues");
         }},
        {"Preferences",
         [](wMain& w) {
             w.RunMenuHandler("Prefs");
             if (Preferences* d = Preferences::Existing()) d->close();
             QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }},
        {"closing the window",
         [this](wMain& w) {
             dialogs->push(0); // Cancel: the window stays for the check below
             w.close();
         }},
    };
    const struct {
        const char* field;
        QString pasted;
        QString shown;
    } pastes[] = {
        {"efLateralLength", "12abc", "12.0"},
        {"efLateralLength", "3.5e38", Globals::FormatDecimal(platform::StoredSingleText("3.5e38"), 1)},
        {"efGalsPerDay", "600x", "600"},
    };
    for (const auto& p : pastes)
        for (const auto& c : commands) {
            SCOPED_TRACE(QStringLiteral("%1 into %2, then %3").arg(p.pasted, p.field, c.name).toStdString());
            wMain& w = Open();
            w.show();
            QTest::qWait(10);
            auto* field = static_cast<platform::EditField*>(w.Find(p.field));
            Reveal(field);
            Paste(w, field, p.pasted);
            c.run(w);
            EXPECT_EQ(field->Text(), p.shown);
            if (QString(c.name).startsWith("Save")) {
                const project::ProjectRead r =
                    project::ReadProjectFile(projects.filePath("saved.kvkp"), SystemType(), nullptr, 1);
                ASSERT_EQ(r.Status, project::ProjectReadStatus::Read);
                const SystemType& saved = r.State.Design;
                const float held = p.field == QString("efGalsPerDay") ? saved.DKGalsPerDay : saved.LateralLength;
                EXPECT_EQ(platform::SngVal(field->Text()), held) << "the file holds what the field shows";
            }
            QFile::remove(projects.filePath("saved.kvkp"));
            window.reset();
        }
}
