/*
 * Saves and loads a project as XML. ProjectFileText writes one leaf per design field under a fixed
 * root, and File_Write stores it atomically. ReadProjectFile parses a file into a ProjectRead
 * built on a copy of the current design, without touching global state. File_Read applies that
 * result to the globals and the window only once the whole file was read. Pipe classes a file
 * names but the loaded pipe table cannot resolve are gathered through File_LoadPipeID and added to
 * the table on loading.
 */
#include "project/ProjectFile.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/XmlDocument.h"
#include "prefs/PrefType.h"
#include "prefs/XmlText.h"

#include <cmath>

namespace project {

namespace {
// This is the root element name; ReadProjectFile checks it and also selects the same name by a
// literal path, so both must change together.
const QString kRoot = QStringLiteral("DuvaroZozido");

QString single(float v) { return platform::StrF(v); }
QString whole(int32_t v) { return QString::number(v); }

float insideDiameter(const PipeClassType* pipes, const QString& pc, const QString& size, int32_t metric)
{
    // Without a pipe table the answer is -1, the value the reader takes as a class and size the
    // table does not know.
    return pipes ? pipes->PipeID(pc, size, metric) : -1.0f;
}

// Reads the values of one project's XML text.
class Reader {
public:
    explicit Reader(const QString& text) : text_(text) {}
    QString Text(const char* key) const { return prefs::Value(key, text_); }
    float Single(const char* key) const { return platform::CSng(platform::Val(Text(key))); }
    int32_t Whole(const char* key) const { return platform::CInt(platform::Val(Text(key))); }
    // An option or index outside its range would fail wherever it is used: 0 instead.
    int32_t Flag(const char* key, int32_t highest) const
    {
        const int32_t v = Whole(key);
        // With highest 1, "2" and "-1" both read as 0.
        return (v < 0 || v > highest) ? 0 : v;
    }

private:
    // Only a reference is held, so the text must outlive the Reader.
    const QString& text_;
};

// Rejects zero, negatives, NaN and infinities.
bool positive(float v) { return std::isfinite(v) && v > 0; }
} // namespace

QByteArray ProjectFileText(const ProjectState& state, const PipeClassType* pipes, const QString& version)
{
    const SystemType& s = state.Design;
    const int32_t m = state.MetricFlag;
    prefs::XmlLines out;
    // The root sits at depth 0 and every value at depth 1 inside it.
    out.Line(0, QLatin1Char('<') + kRoot + QLatin1Char('>'));
    auto leaf = [&out](const char* name, const QString& value) { out.Leaf(1, name, value); };
    leaf("version", version);
    leaf("metricflag", whole(m));
    leaf("projectname1", s.ProjectName);
    leaf("projectname2", s.ProjectName2);
    // This is written inverted, "0" for a pressurized design; the reader maps "0" back to true, so
    // both sides must change together.
    leaf("pressurizedflag", state.PressurizedFlag ? QStringLiteral("0") : QStringLiteral("1"));
    leaf("dischsize", s.DischSize);
    leaf("translenprev", single(s.TransLengthPreV));
    leaf("transpcprev", s.TransPCPreV);
    leaf("transsizeprev", s.TransSizePreV);
    // Each pipe's inside diameter is saved with its class and size so that a reader lacking the
    // class can restore it; -1 is written when there is no pipe table.
    leaf("transprevid", single(insideDiameter(pipes, s.TransPCPreV, s.TransSizePreV, m)));
    leaf("valve", s.ValveModel);
    leaf("translenpostv", single(s.TransLengthPostV));
    leaf("transpcpostv", s.TransPCPostV);
    leaf("transsizepostv", s.TransSizePostV);
    leaf("transpostvid", single(insideDiameter(pipes, s.TransPCPostV, s.TransSizePostV, m)));
    leaf("manlift", single(s.ManifoldLift));
    leaf("manlen", single(s.ManifoldLength));
    leaf("manpc", s.ManifoldPC);
    leaf("mansize", s.ManifoldSize);
    leaf("manid", single(insideDiameter(pipes, s.ManifoldPC, s.ManifoldSize, m)));
    leaf("latspercell", whole(s.LateralsPerCell));
    leaf("latlen", single(s.LateralLength));
    leaf("latpc", s.LateralPC);
    leaf("latsize", s.LateralSize);
    leaf("latid", single(insideDiameter(pipes, s.LateralPC, s.LateralSize, m)));
    leaf("osize", single(s.OrificeSize));
    leaf("osizestr", s.OrificeSizeStr);
    leaf("ospace", single(s.OrificeSpacing));
    leaf("rhead", single(s.ResidualHead));
    leaf("flowmeter", s.Flowmeter);
    leaf("addon", single(s.Addon));
    leaf("addonlbl", s.AddonLbl);
    leaf("designflow", single(s.DesignFlow));
    leaf("currentcoeffvalue", single(state.CurrentCoeff));
    leaf("rarudaradiions", state.CurveList);
    leaf("dkdosing", whole(s.DKDosing));
    leaf("dkddsinglefloat", whole(s.DKDDSingleFloat));
    leaf("dkddrofloat", whole(s.DKDDROFloat));
    leaf("dkwooverride", whole(s.dkWOOverride));
    leaf("dkanalogtimer", whole(s.DKAnalogTimer));
    leaf("dktdoverridefloat", whole(s.DKTDOverrideFloat));
    leaf("dktdrofloat", whole(s.DKTDROFloat));
    leaf("dkcoldweather", whole(s.DKColdWeather));
    leaf("dktankname", s.DKTank);
    leaf("dktankmanuf", s.DKTankManuf);
    leaf("dktanksize", single(s.DKTankSize));
    leaf("dktanktype", s.DKTankType);
    leaf("dktankheight", single(s.DKTankHeight));
    leaf("dktankinvert", single(s.DKTankInvertHeight));
    leaf("dktankgpi", single(s.DKTankGalPerInch));
    leaf("dkfloathwa", single(s.DKFloatHWA));
    leaf("dkfloaton", single(s.DKFloatOn));
    leaf("dkfloatoff", single(s.DKFloatOff));
    leaf("dkfloatro", single(s.DKFloatRO));
    leaf("dkgpd", single(s.DKGalsPerDay));
    leaf("dktimer", whole(s.DKTimer));
    leaf("dktankdepth", single(s.DKTankDepth));
    leaf("dkextsb", whole(s.DKExternalSpliceBox));
    leaf("dkqtm", s.DKQTM);
    // Without it a non-pressurized design's lift would be lost on saving.
    leaf("dischargelift", single(s.DischargeLift));
    out.Line(0, QStringLiteral("</") + kRoot + QLatin1Char('>'));
    return out.Bytes();
}

bool File_Write(const QString& path, const ProjectState& state, const PipeClassType* pipes,
                const QString& version, QObject* parent)
{
    // An empty path fails at once, with no message.
    if (path.isEmpty()) return false;
    QString error;
    try {
        if (platform::WriteFileAtomic(path, ProjectFileText(state, pipes, version), &error)) {
            // The unsaved-changes flag is cleared only after a write that succeeded.
            Globals::WeNeedToSaveFlag = false;
            return true;
        }
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    // A failed write and a thrown exception both end here with one message.
    prefs::ShowFileMessage(ProjectWriteFailedMessage, error, 0, parent);
    return false;
}

void File_LoadPipeID(std::vector<PipeType>& list, const QString& className, const QString& size,
                     const QString& insideDiameter, int32_t metricFlag)
{
    Guarded("File_LoadPipeID", [&](int&) {
        PipeType* entry = nullptr;
        for (PipeType& p : list) {
            // Classes match by exact name, and the first match gets the size.
            if (p.Name == className) {
                entry = &p;
                break;
            }
        }
        if (!entry) {
            list.emplace_back();
            list.back().Name = className;
            entry = &list.back();
        }
        QString id = insideDiameter;
        const double inches = platform::Val(insideDiameter);
        // The file holds inches; a metric class holds millimetres. Markers (-1, 0) stay as written.
        if (metricFlag != 0 && std::isfinite(inches) && inches > 0) id = platform::StrF(platform::CSng(inches * 25.4));
        // Size and ID grow together, so the same index pairs a size with its diameter; a size
        // listed twice is added twice.
        entry->Size.push_back(size);
        entry->ID.push_back(id);
    });
}

ProjectRead ReadProjectFile(const QString& path, const SystemType& current, const PipeClassType* pipes,
                            float preferenceCoeff)
{
    ProjectRead r;
    // An empty path or a missing file returns the result as constructed, without reading.
    if (path.isEmpty() || !platform::FileExists(path)) return r;
    try {
        QByteArray bytes;
        // A read failure leaves the status as constructed and the reason in Error.
        if (!platform::ReadFile(path, bytes, &r.Error)) return r;
        platform::XmlDocument doc;
        if (!prefs::ParseXml(bytes, doc, &r.Error)) {
            r.Status = ProjectReadStatus::Corrupt;
            return r;
        }
        // A well-formed file of another kind (a pump catalogue, say) is no project.
        if (QString::fromUtf8(doc.Root().name()) != kRoot) {
            r.Error = QStringLiteral("The root element is <%1>.").arg(QString::fromUtf8(doc.Root().name()));
            r.Status = ProjectReadStatus::Corrupt;
            return r;
        }
        const QString text = prefs::NodeSetXml(doc.Select("/DuvaroZozido"));
        const Reader in(text);
        ProjectState& st = r.State;
        SystemType& s = st.Design;
        // Starting from the current design keeps any field this reader does not set.
        s = current;
        // The metric flag is read first because the pipe lambda converts restored diameters with
        // it; anything but 0 or 1 reads as 0.
        const int32_t m = st.MetricFlag = in.Flag("metricflag", 1);

        auto pipe = [&](const QString& pc, const QString& size, const char* idKey) {
            // Only a class and size the pipe table cannot resolve is restored, using the diameter
            // stored in the file.
            if (insideDiameter(pipes, pc, size, m) == -1.0f) {
                r.RestoreClasses = true;
                File_LoadPipeID(r.Restored, pc, size, in.Text(idKey), m);
            }
        };

        // "0" means pressurized, matching how the writer stores it; any other text, empty
        // included, means not.
        st.PressurizedFlag = in.Text("pressurizedflag") == QLatin1String("0");
        s.ProjectName = in.Text("projectname1");
        s.ProjectName2 = in.Text("projectname2");
        s.ProjectType = in.Flag("projecttype", 2);
        s.DischSize = in.Text("dischsize");
        s.TransLengthPreV = in.Single("translenprev");
        s.TransPCPreV = in.Text("transpcprev");
        s.TransSizePreV = in.Text("transsizeprev");
        pipe(s.TransPCPreV, s.TransSizePreV, "transprevid");
        s.ValveModel = in.Text("valve");
        s.TransLengthPostV = in.Single("translenpostv");
        s.TransPCPostV = in.Text("transpcpostv");
        s.TransSizePostV = in.Text("transsizepostv");
        pipe(s.TransPCPostV, s.TransSizePostV, "transpostvid");
        s.ManifoldLift = in.Single("manlift");
        s.ManifoldLength = in.Single("manlen");
        s.ManifoldPC = in.Text("manpc");
        s.ManifoldSize = in.Text("mansize");
        pipe(s.ManifoldPC, s.ManifoldSize, "manid");
        s.LateralsPerCell = in.Whole("latspercell");
        s.LateralLength = in.Single("latlen");
        s.LateralPC = in.Text("latpc");
        s.LateralSize = in.Text("latsize");
        pipe(s.LateralPC, s.LateralSize, "latid");
        s.OrificeSize = in.Single("osize");
        s.OrificeSizeStr = in.Text("osizestr");
        s.OrificeSpacing = in.Single("ospace");
        s.ResidualHead = in.Single("rhead");
        s.Flowmeter = in.Text("flowmeter");
        s.Addon = in.Single("addon");
        s.AddonLbl = in.Text("addonlbl");
        s.DesignFlow = in.Single("designflow");
        // A coefficient that is not a positive number would make every loss meaningless.
        st.CurrentCoeff = in.Single("currentcoeffvalue");
        // A file value of 0 falls back to the preference; if that is also not positive,
        // DefaultCoeff is used.
        if (!positive(st.CurrentCoeff)) st.CurrentCoeff = positive(preferenceCoeff) ? preferenceCoeff : DefaultCoeff;
        st.CurveList = in.Text("rarudaradiions");
        s.DKDosing = in.Flag("dkdosing", 1);
        s.DKDDSingleFloat = in.Flag("dkddsinglefloat", 1);
        s.DKDDROFloat = in.Flag("dkddrofloat", 1);
        s.DKAnalogTimer = in.Flag("dkanalogtimer", 1);
        s.dkWOOverride = in.Flag("dkwooverride", 1);
        s.DKTDOverrideFloat = in.Flag("dktdoverridefloat", 1);
        s.DKTDROFloat = in.Flag("dktdrofloat", 1);
        // Cold weather takes three settings, 0 to 2; the other flags take 0 or 1.
        s.DKColdWeather = in.Flag("dkcoldweather", 2);
        s.DKTank = in.Text("dktankname");
        s.DKTankManuf = in.Text("dktankmanuf");
        s.DKTankSize = in.Single("dktanksize");
        s.DKTankType = in.Text("dktanktype");
        s.DKTankHeight = in.Single("dktankheight");
        s.DKTankInvertHeight = in.Single("dktankinvert");
        s.DKTankGalPerInch = in.Single("dktankgpi");
        s.DKFloatHWA = in.Single("dkfloathwa");
        s.DKFloatOn = in.Single("dkfloaton");
        s.DKFloatOff = in.Single("dkfloatoff");
        s.DKFloatRO = in.Single("dkfloatro");
        s.DKGalsPerDay = in.Single("dkgpd");
        s.DKTimer = in.Whole("dktimer");
        s.DKTankDepth = in.Single("dktankdepth");
        s.DKExternalSpliceBox = in.Flag("dkextsb", 1);
        s.DKQTM = in.Text("dkqtm");
        // Files written before the lift was stored keep the lift the design had.
        if (!in.Text("dischargelift").isEmpty()) s.DischargeLift = in.Single("dischargelift");
        // This is reached only when no step threw; any exception below becomes Failed with its
        // message.
        r.Status = ProjectReadStatus::Read;
    } catch (const std::exception& e) {
        r.Status = ProjectReadStatus::Failed;
        r.Error = QString::fromUtf8(e.what());
    }
    return r;
}

bool File_Read(const QString& path, ProjectState& window, QObject* parent)
{
    try {
        // A missing design is created so that reading has one to build on.
        if (!Globals::SysVal) Globals::SysVal = std::make_shared<SystemType>();
        float preferenceCoeff = DefaultCoeff;
        // The first preference set's coefficient is the fallback for a file without a usable one;
        // without that set, DefaultCoeff stands.
        if (Globals::PrefValues[0]) preferenceCoeff = platform::CSng(platform::Val(Globals::PrefValues[0]->PipeCoeff_CurrentValue));
        ProjectRead r = ReadProjectFile(path, *Globals::SysVal, Globals::PipeData.get(), preferenceCoeff);
        switch (r.Status) {
        // No file means a silent failure; corrupt and failed reads show a message first.
        case ProjectReadStatus::NoFile:
            return false;
        case ProjectReadStatus::Corrupt:
            prefs::ShowFileMessage(ProjectCorruptMessage, ProjectCorruptExplanation, 0, parent);
            return false;
        case ProjectReadStatus::Failed:
            prefs::ShowFileMessage(ProjectReadFailedMessage, r.Error, 0, parent);
            return false;
        case ProjectReadStatus::Read:
            break;
        }
        // Only now, with the whole file taken, does the open design change.
        *Globals::SysVal = r.State.Design;
        Globals::MetricFlag = r.State.MetricFlag;
        // Restored pipe classes are loaded only when some were found and a pipe table exists.
        if (r.RestoreClasses && Globals::PipeData) Globals::PipeData->LoadUserClasses(r.Restored, r.State.MetricFlag);
        window.MetricFlag = r.State.MetricFlag;
        window.PressurizedFlag = r.State.PressurizedFlag;
        window.CurrentCoeff = r.State.CurrentCoeff;
        window.CurveList = r.State.CurveList;
        window.Design = r.State.Design;
        return true;
    } catch (const std::exception& e) {
        // An exception while applying is reported like a failed read.
        prefs::ShowFileMessage(ProjectReadFailedMessage, QString::fromUtf8(e.what()), 0, parent);
        return false;
    }
}

} // namespace project
