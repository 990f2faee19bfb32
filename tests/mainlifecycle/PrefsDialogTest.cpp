// An opened project and the preferences dialog: closing the dialog, with OK or
// Cancel, leaves the open design as it was, whether its tank comes from the
// catalogue or only from the project.
#include "LifecycleFixture.h"

#include "prefsdialog/Preferences.h"

namespace {
QStringList Rows(const platform::PopupMenu* menu)
{
    QStringList rows;
    for (int r = 0; r < menu->ListCount(); ++r) rows << menu->List(r);
    return rows;
}
} // namespace

class ProjectAndPreferences : public Lifecycle {
protected:
    // The sample project with its tank renamed, and, for a tank the catalogue lacks,
    // dimensions no catalogue tank has.
    static QByteArray ProjectWithTank(const QString& name, bool ownDimensions)
    {
        QByteArray text = Contents(testsupport::DataPath("project/lakeview.kvkp"));
        text.replace("<dktankname>NP-1000</dktankname>", "<dktankname>" + name.toUtf8() + "</dktankname>");
        if (ownDimensions) {
            text.replace("<dktankheight>62</dktankheight>", "<dktankheight>57.5</dktankheight>");
            text.replace("<dktankgpi>19.2</dktankgpi>", "<dktankgpi>16.75</dktankgpi>");
            text.replace("<dktanklid>4.5</dktanklid>", "<dktanklid>3</dktanklid>");
        }
        return text;
    }
    // Opens the project through File > Open, as the user does.
    void OpenProject(wMain& w, const QByteArray& text)
    {
        const QString path = projects.filePath("colleague.kvkp");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        dialogs->push(path);
        w.File_Open();
        ASSERT_EQ(Globals::OpenSaveFileName, "colleague.kvkp");
    }
    // The open design as a project file would hold it.
    std::string DesignText(wMain& w)
    {
        const QString path = projects.filePath("snapshot.kvkp");
        EXPECT_TRUE(w.File_Write(path));
        return Contents(path).toStdString();
    }
};

TEST_F(ProjectAndPreferences, ClosingTheDialogLeavesTheOpenDesignAndItsTank)
{
    enum class Close { Cancel, OK, OKAfterAddingATank };
    struct Case {
        const char* name;
        QString tank;
        bool inCatalogue;
        Close close;
    };
    const Case cases[] = {
        {"colleague's tank, Cancel", "Colleague 900", false, Close::Cancel},
        {"colleague's tank, OK", "Colleague 900", false, Close::OK},
        {"colleague's tank, OK with a new tank", "Colleague 900", false, Close::OKAfterAddingATank},
        {"catalogue tank, Cancel", "NP-1000", true, Close::Cancel},
        {"catalogue tank, OK", "NP-1000", true, Close::OK},
        {"catalogue tank, OK with a new tank", "NP-1000", true, Close::OKAfterAddingATank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wMain& w = Open();
        const int catalogue = w.pmTanks->ListCount();
        ASSERT_GE(catalogue, 2);
        ASSERT_NE(w.pmTanks->List(0), c.tank);
        OpenProject(w, ProjectWithTank(c.tank, !c.inCatalogue));
        const QStringList rowsBefore = Rows(w.pmTanks);
        ASSERT_EQ(rowsBefore.size(), catalogue + (c.inCatalogue ? 0 : 1));
        ASSERT_EQ(w.pmTanks->Text(), c.tank);
        const std::string design = DesignText(w);
        ASSERT_NE(design.find("<dktankname>" + c.tank.toStdString() + "</dktankname>"), std::string::npos);

        w._Prefs_Action();
        Preferences* d = Preferences::Existing();
        ASSERT_NE(d, nullptr);
        if (c.close == Close::Cancel) {
            d->pbCancel->Push();
        } else {
            if (c.close == Close::OKAfterAddingATank) d->bbTankAdd->Push();
            d->pbOK->Push();
        }

        EXPECT_EQ(w.pmTanks->Text(), c.tank);
        const QStringList rowsAfter = Rows(w.pmTanks);
        EXPECT_EQ(rowsAfter.count(c.tank), 1);
        EXPECT_EQ(rowsAfter.size(), rowsBefore.size() + (c.close == Close::OKAfterAddingATank ? 1 : 0));
        EXPECT_EQ(w.Tanks.size(), size_t(rowsAfter.size()));
        EXPECT_EQ(DesignText(w), design);
        EXPECT_FALSE(Globals::WeNeedToSaveFlag);
        EXPECT_EQ(reports, 0);
    }
}

TEST_F(ProjectAndPreferences, ATankNamedInOtherLetterCaseIsTheCataloguesTank)
{
    wMain& w = Open();
    const QStringList catalogue = Rows(w.pmTanks);
    ASSERT_TRUE(catalogue.contains("NP-1000"));
    OpenProject(w, ProjectWithTank("np-1000", false));
    EXPECT_EQ(Rows(w.pmTanks), catalogue);
    EXPECT_EQ(w.pmTanks->Text(), "NP-1000");
    // Opening it again, and closing the preferences, still gives no second row.
    OpenProject(w, ProjectWithTank("Np-1000", false));
    w._Prefs_Action();
    Preferences::Existing()->pbCancel->Push();
    EXPECT_EQ(Rows(w.pmTanks), catalogue);
    EXPECT_EQ(w.pmTanks->Text(), "NP-1000");
    EXPECT_EQ(reports, 0);
}
