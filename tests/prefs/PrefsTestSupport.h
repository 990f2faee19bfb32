#pragma once
// Temporary preferences and program folders for one test, and the list of the
// record's text fields for whole-record comparisons.
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "prefs/PrefType.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <utility>
#include <vector>

// Failures show texts as text, not as lists of bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toStdString() << '"'; }

namespace prefstest {

inline std::vector<std::pair<const char*, QString PrefType::*>> TextFields()
{
#define F(name) {#name, &PrefType::name}
    return {F(OrificeSize), F(OrificeSpacing), F(ResidualHead), F(LateralsPerCell), F(LateralLength),
            F(LateralPC), F(LateralSize), F(ValveModel), F(ManifoldLength), F(ManifoldLift), F(DischSize),
            F(Flowmeter), F(Addon), F(ManifoldPC), F(ManifoldSize), F(Update), F(NPDesignFlow),
            F(NPDischargeLift), F(NPTransLenPreV), F(NPTransPCPreV), F(NPTransSizePreV), F(NPDischSize),
            F(NPFlowmeter), F(NPAddon), F(TransLenPostV), F(TransLenPreV), F(TransPCPostV), F(TransPCPreV),
            F(TransSizePostV), F(TransSizePreV), F(NPTransLenPostV), F(NPTransPCPostV), F(NPTransSizePostV),
            F(NPValveModel), F(MetricFlag), F(NPManifoldLength), F(PipeCoeff_CurrentName),
            F(PipeCoeff_CurrentValue), F(PressurizedFlag), F(ProjectType), F(AddonLbl), F(NPAddonLbl),
            F(OrificeSizeStr), F(DKColdWeather), F(DKAnalogTimer), F(DKWOOverride), F(DKDosing), F(DKFloatHWA),
            F(DKFloatOn), F(DKFloatOff), F(DKTankSurge), F(DKTankReserve), F(DKGalsPerDay), F(DKTimer),
            F(DKDefaultTank), F(DKTankDepth), F(DKFloatAssembly), F(DKFloatRO), F(DKQTM), F(DKDDSingleFloat),
            F(DKDDROFloat), F(DKTDROFloat), F(DKTDOverrideFloat), F(DKRoundFlag), F(dkexternalsplicebox)};
#undef F
}

inline int FilledFields(const PrefType& p)
{
    int n = 0;
    for (const auto& [name, f] : TextFields()) n += !(p.*f).isEmpty();
    return n;
}

// What a strict XML 1.0 parser finds wrong with bytes; "" when it takes them.
inline QString StrictXmlError(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// Numbers no field can hold, each with what a Single and an Integer field store.
struct ExtremeNumber {
    QByteArray text;
    float single;
    int32_t whole;
};
inline std::vector<ExtremeNumber> ExtremeNumbers()
{
    const float big = std::numeric_limits<float>::max();
    const int32_t most = std::numeric_limits<int32_t>::max(), least = std::numeric_limits<int32_t>::min();
    return {{"1e-400", 0, 0},   {"-1e-400", 0, 0},       {"1e-50", 0, 0},
            {"1e40", big, most}, {"-1e40", -big, least},  {"1e309", big, most},
            {"-1e309", -big, least}, {QByteArray(5000, '7'), big, most},
            {"0." + QByteArray(5000, '0') + "1", 0, 0}, {"2.5e1", 25, 25}};
}

inline PrefPair NewPair() { return {std::make_shared<PrefType>(), std::make_shared<PrefType>()}; }

inline QByteArray Slurp(const QString& path)
{
    QByteArray b;
    platform::ReadFile(path, b);
    return b;
}

inline void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline const QDir::Filters EveryEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Puts a symbolic link at link, leading out of the folder, first to nothing, then to a
// file of the user's, and runs meet for each. The link and whatever it leads to must be
// left as they were.
inline void WithLinkLeadingOut(const QString& link, const std::function<void()>& meet)
{
    for (const bool leadsToAFile : {false, true}) {
        SCOPED_TRACE(leadsToAFile ? "link to a file" : "dangling link");
        QTemporaryDir outside;
        ASSERT_TRUE(outside.isValid());
        const QString target = outside.filePath(QStringLiteral("elsewhere.xml"));
        if (leadsToAFile) Put(target, "the user's own");
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));

        meet();

        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
        EXPECT_EQ(QDir(outside.path()).entryList(EveryEntry),
                  leadsToAFile ? QStringList{QStringLiteral("elsewhere.xml")} : QStringList{});
        if (leadsToAFile) {
            EXPECT_EQ(Slurp(target), "the user's own");
        }
    }
}

// Puts damaged at path with such a link already holding "<path>.damaged" and runs handle,
// which meets the damaged file and keeps it aside: the damaged bytes take the next free name.
inline void ExpectLinkInTheDamagedNameLeftAlone(const QString& path, const QByteArray& damaged,
                                                const std::function<void()>& handle)
{
    const QString next = path + QStringLiteral(".damaged2");
    WithLinkLeadingOut(path + QStringLiteral(".damaged"), [&] {
        QFile::remove(next);
        Put(path, damaged);
        handle();
        EXPECT_FALSE(QFileInfo(next).isSymLink());
        EXPECT_EQ(Slurp(next), damaged);
    });
}

// Each test gets empty preferences and program folders and a scripted dialog service.
class FolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(prefsDir.isValid() && programDir.isValid());
        platform::Folders::SetPreferencesFolder(prefsDir.path());
        platform::Folders::SetProgramFolder(programDir.path());
        Globals::ResetForTests();
    }
    void TearDown() override
    {
        platform::Folders::SetPreferencesFolder(QString());
        platform::Folders::SetProgramFolder(QString());
        Globals::ResetForTests();
    }
    // A preferences "folder" that is a plain file: nothing can be written in it.
    void MakePreferencesUnwritable()
    {
        const QString blocker = prefsDir.filePath(QStringLiteral("not-a-folder"));
        Put(blocker, "x");
        platform::Folders::SetPreferencesFolder(blocker);
    }
    QStringList PrefsFolderEntries() const
    {
        return QDir(prefsDir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir prefsDir;
    QTemporaryDir programDir;
    platform::ScopedScriptedDialogs dialogs;
};

} // namespace prefstest
