/*
 * Turns a PrefPair into the text of an XML preferences file and reads such a file back. Tables of
 * keys map element names to PrefType fields: the program and dosing keys sit directly under the
 * root and belong to record 0, and the section keys are written once for each unit system,
 * followed by that system's pipe classes. The coefficient block comes from record 0 or from the
 * write options. ReadPrefsFile reads into copies and stores them into the pair only when every
 * step has succeeded, moving its status forward as each stage passes. Prefs_ReadFile falls back to
 * the built-in defaults for every status except Read.
 */
#include "prefs/PrefsFile.h"

#include "core/Exceptions.h"
#include "core/Globals.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/XmlDocument.h"
#include "prefs/NewDesign.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefsIdentity.h"
#include "prefs/XmlText.h"

#include <QDir>
#include <QRegularExpression>
#include <cmath>

namespace prefs {

namespace {
using Field = QString PrefType::*;
// One XML element name and the PrefType field that it is read into and written from.
struct Key {
    const char* name;
    Field field;
};

// Written right after version and app_path, from record 0 only, and read back into record 0.
const Key kProgramKeys[] = {
    {"updatecheck", &PrefType::Update},
    {"metricflag", &PrefType::MetricFlag},
    {"pressurizedflag", &PrefType::PressurizedFlag},
    {"projecttype", &PrefType::ProjectType},
};

// Written in this order inside both Defaults_US and Defaults_Metric, one leaf for each key, using
// the same names for both unit systems.
const Key kSectionKeys[] = {
    {"osize", &PrefType::OrificeSize},
    {"osizestr", &PrefType::OrificeSizeStr},
    {"rhead", &PrefType::ResidualHead},
    {"ospace", &PrefType::OrificeSpacing},
    {"latspercell", &PrefType::LateralsPerCell},
    {"latlen", &PrefType::LateralLength},
    {"latpc", &PrefType::LateralPC},
    {"latsize", &PrefType::LateralSize},
    {"valve", &PrefType::ValveModel},
    {"manlen", &PrefType::ManifoldLength},
    {"manpc", &PrefType::ManifoldPC},
    {"mansize", &PrefType::ManifoldSize},
    {"manlift", &PrefType::ManifoldLift},
    {"translenprev", &PrefType::TransLenPreV},
    {"transpcprev", &PrefType::TransPCPreV},
    {"transsizeprev", &PrefType::TransSizePreV},
    {"translenpostv", &PrefType::TransLenPostV},
    {"transpcpostv", &PrefType::TransPCPostV},
    {"transsizepostv", &PrefType::TransSizePostV},
    {"dischsize", &PrefType::DischSize},
    {"flowmeter", &PrefType::Flowmeter},
    {"addon", &PrefType::Addon},
    {"addonlbl", &PrefType::AddonLbl},
    {"npdflow", &PrefType::NPDesignFlow},
    {"npdischlift", &PrefType::NPDischargeLift},
    {"npdischsize", &PrefType::NPDischSize},
    {"npflowmeter", &PrefType::NPFlowmeter},
    {"nptranslenprev", &PrefType::NPTransLenPreV},
    {"nptranspcprev", &PrefType::NPTransPCPreV},
    {"nptranssizeprev", &PrefType::NPTransSizePreV},
    {"nptranslenpostv", &PrefType::NPTransLenPostV},
    {"nptranspcpostv", &PrefType::NPTransPCPostV},
    {"nptranssizepostv", &PrefType::NPTransSizePostV},
    {"npvalve", &PrefType::NPValveModel},
    {"npaddon", &PrefType::NPAddon},
    {"npaddonlbl", &PrefType::NPAddonLbl},
};

// Written after the PipeCoeff block, directly under the root, from record 0 only.
const Key kDosingKeys[] = {
    {"dkdosing", &PrefType::DKDosing},
    {"dkanalogtimer", &PrefType::DKAnalogTimer},
    {"dkcoldweather", &PrefType::DKColdWeather},
    {"dkdefaulttank", &PrefType::DKDefaultTank},
    {"dkfloathwa", &PrefType::DKFloatHWA},
    {"dkfloaton", &PrefType::DKFloatOn},
    {"dkfloatoff", &PrefType::DKFloatOff},
    {"dkfloatro", &PrefType::DKFloatRO},
    {"dkreserve", &PrefType::DKTankReserve},
    {"dksurge", &PrefType::DKTankSurge},
    {"dkgpd", &PrefType::DKGalsPerDay},
    {"dktimer", &PrefType::DKTimer},
    {"dktankdepth", &PrefType::DKTankDepth},
    {"dkqtm", &PrefType::DKQTM},
    {"dkddsinglefloat", &PrefType::DKDDSingleFloat},
    {"dkddrofloat", &PrefType::DKDDROFloat},
    {"dktdrofloat", &PrefType::DKTDROFloat},
    {"dktdoverridefloat", &PrefType::DKTDOverrideFloat},
    {"dkroundflag", &PrefType::DKRoundFlag},
    {"dkextsb", &PrefType::dkexternalsplicebox},
};

// Options and indexes, with the range they may hold and the value used instead.
struct Flag {
    Field field;
    // Inclusive upper bound; the lower bound is always 0.
    int highest;
    // The text stored when the value read is out of range, for example ProjectType "3", DKDosing
    // "1.5" or "-1".
    const char* fallback;
};
// Checked only on record 0 after a read; an empty field is left empty rather than replaced.
const Flag kFlags[] = {
    {&PrefType::Update, 1, "1"},
    {&PrefType::MetricFlag, 1, "0"},
    {&PrefType::PressurizedFlag, 1, "0"},
    {&PrefType::ProjectType, 2, "0"},
    {&PrefType::DKDosing, 1, "0"},
    {&PrefType::DKAnalogTimer, 1, "0"},
    {&PrefType::DKColdWeather, 2, "0"},
    {&PrefType::DKDDSingleFloat, 1, "0"},
    {&PrefType::DKDDROFloat, 1, "0"},
    {&PrefType::DKTDROFloat, 1, "0"},
    {&PrefType::DKTDOverrideFloat, 1, "0"},
    {&PrefType::DKRoundFlag, 1, "0"},
    {&PrefType::dkexternalsplicebox, 1, "0"},
};

// The root element name; ReadPrefsFile compares the root against it, and its XPath queries spell
// the same name out literally.
const QString kRoot = QStringLiteral("DuvaroZozidoPrefs");

// A size already written as a decimal ("3.20") stays as it reads, so an unchanged file is rewritten unchanged.
bool isPlainDecimal(const QString& text)
{
    // Matches "150", "3.20", "3." and ".5", but not "1/8", "", "-1" or "1e3"; it is static, so it
    // is compiled only once.
    static const QRegularExpression plain(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return plain.match(text).hasMatch();
}

void writeSection(XmlLines& out, const char* tag, const PrefType& p, const PrefsWriteOptions& options)
{
    const QString t = QString::fromLatin1(tag);
    out.Line(1, QLatin1Char('<') + t + QLatin1Char('>'));
    for (const Key& k : kSectionKeys) {
        QString value = p.*k.field;
        // Only with OrificeSizeAsNumber: "1/8" is written as StrF of FractionValue("1/8"), while
        // "3.20" passes the decimal test and is written unchanged.
        if (options.OrificeSizeAsNumber && k.field == &PrefType::OrificeSize && !isPlainDecimal(value))
            value = platform::StrF(Globals::FractionValue(value));
        out.Leaf(2, k.name, value);
    }
    if (!p.PipeType.empty()) {
        out.Line(2, QStringLiteral("<PipeTypes>"));
        for (size_t c = 0; c < p.PipeType.size(); ++c) {
            const ::PipeType& pipe = p.PipeType[c];
            // Row j writes ID[j], so there must be at least as many inside diameters as sizes. The
            // throw reaches WritePrefsFile before any file is written.
            if (pipe.ID.size() < pipe.Size.size())
                throw OutOfBoundsException(QStringLiteral("The pipe class \"%1\" has fewer inside diameters than sizes.").arg(pipe.Name));
            // The class's position is written as its name attribute; readPipeClasses looks the
            // rows up by that attribute, using each class's position in the file.
            out.Line(3, QStringLiteral("<PipeType name=\"%1\">").arg(c));
            out.Leaf(4, "name", pipe.Name);
            out.Line(4, QStringLiteral("<PipeSizes>"));
            for (qsizetype j = 0; j < pipe.Size.size(); ++j) {
                out.Line(5, QStringLiteral("<Row>"));
                out.Leaf(6, "size", pipe.Size[j]);
                out.Leaf(6, "id", pipe.ID[j]);
                out.Line(5, QStringLiteral("</Row>"));
            }
            out.Line(4, QStringLiteral("</PipeSizes>"));
            out.Line(3, QStringLiteral("</PipeType>"));
        }
        out.Line(2, QStringLiteral("</PipeTypes>"));
    }
    out.Line(1, QStringLiteral("</") + t + QLatin1Char('>'));
}

void writeCoefficients(XmlLines& out, const PrefType& us, const PrefsWriteOptions& options)
{
    // OwnCoefficients switches all four values to those in the options, instead of record 0's
    // stored coefficients.
    const QString& name = options.OwnCoefficients ? options.CurrentCoeffName : us.PipeCoeff_CurrentName;
    const QString& value = options.OwnCoefficients ? options.CurrentCoeffValue : us.PipeCoeff_CurrentValue;
    const QStringList& names = options.OwnCoefficients ? options.CoeffNames : us.PipeCoeff_Names;
    const QStringList& values = options.OwnCoefficients ? options.CoeffValues : us.PipeCoeff_Values;
    // The names drive the loop, so extra values are dropped, while fewer values than names would
    // index past the end, so that case throws first.
    if (values.size() < names.size())
        throw OutOfBoundsException(QStringLiteral("There are fewer friction coefficient values than names."));
    out.Line(1, QStringLiteral("<PipeCoeff>"));
    out.Leaf(2, "currentcoeffname", name);
    out.Leaf(2, "currentcoeffvalue", value);
    for (qsizetype k = 0; k < names.size(); ++k) {
        out.Line(2, QStringLiteral("<Row>"));
        out.Leaf(3, "name", names[k]);
        out.Leaf(3, "value", values[k]);
        out.Line(2, QStringLiteral("</Row>"));
    }
    out.Line(1, QStringLiteral("</PipeCoeff>"));
}

void readKeys(PrefType& p, const Key* begin, const Key* end, const QString& text)
{
    // Every listed field is overwritten with whatever Value finds for its name in text.
    for (const Key* k = begin; k != end; ++k) p.*k->field = Value(k->name, text);
}

void readPipeClasses(const platform::XmlDocument& doc, const char* classQuery, const char* rowQuery, PrefType& p)
{
    // Cleared first, so the classes in the file replace the record's classes rather than being
    // added to them.
    p.PipeType.clear();
    const pugi::xpath_node_set classes = doc.Select(classQuery);
    for (size_t j = 0; j < classes.size(); ++j) {
        ::PipeType pipe;
        pipe.Name = Value("name", NodeXml(classes[j].node()));
        // Rows are selected by the PipeType whose name attribute equals j, not by nesting under
        // classes[j]; this works because writeSection numbers the classes from 0 in file order.
        for (const pugi::xpath_node& row : doc.Select(rowQuery, {{"j", QString::number(j)}})) {
            const QString xml = NodeXml(row.node());
            pipe.Size.push_back(Value("size", xml));
            pipe.ID.push_back(Value("id", xml));
        }
        p.PipeType.push_back(std::move(pipe));
    }
}

// A flag read from the file that the program cannot use would fail at every start.
void sanitize(PrefType& p)
{
    for (const Flag& f : kFlags) {
        const QString& text = p.*f.field;
        if (text.isEmpty()) continue;
        const double v = platform::Val(text);
        // Accepts only whole numbers from 0 to highest: "2" passes for ProjectType, while "2.5",
        // "-1" and "3" become "0".
        if (v != std::floor(v) || v < 0 || v > f.highest) p.*f.field = QString::fromLatin1(f.fallback);
    }
    // A coefficient that is zero, negative or not finite as a float resets both name and value, so
    // the current name never points at a coefficient that was replaced.
    if (!UsableCoeff(p.PipeCoeff_CurrentValue)) {
        p.PipeCoeff_CurrentName = QStringLiteral("Default");
        p.PipeCoeff_CurrentValue = QStringLiteral("150");
    }
}
} // namespace

QByteArray PrefsFileText(const PrefType& us, const PrefType& metric, const PrefsWriteOptions& options)
{
    // The element order is: version, app_path, program keys, the US section, the metric section,
    // PipeCoeff, then the dosing keys.
    XmlLines out;
    out.Line(0, QLatin1Char('<') + kRoot + QLatin1Char('>'));
    out.Leaf(1, "version", options.Version);
    // A folder that is empty or no longer exists is written as a single space, not as an empty
    // element.
    const bool folderKnown = !options.ProgramFolder.isEmpty() && QDir(options.ProgramFolder).exists();
    out.Leaf(1, "app_path", folderKnown ? QDir::fromNativeSeparators(options.ProgramFolder) : QStringLiteral(" "));
    for (const Key& k : kProgramKeys) out.Leaf(1, k.name, us.*k.field);
    writeSection(out, "Defaults_US", us, options);
    writeSection(out, "Defaults_Metric", metric, options);
    writeCoefficients(out, us, options);
    for (const Key& k : kDosingKeys) out.Leaf(1, k.name, us.*k.field);
    out.Line(0, QStringLiteral("</") + kRoot + QLatin1Char('>'));
    return out.Bytes();
}

// All the text is built before anything touches the disk, so any throw, such as a missing record
// or mismatched lists, returns false with error filled and leaves the existing file as it was.
bool WritePrefsFile(const QString& path, const PrefPair& prefs, const PrefsWriteOptions& options, QString* error)
{
    try {
        if (!prefs[0] || !prefs[1]) throw NilObjectException(QStringLiteral("The preference records do not exist."));
        return platform::WriteFileAtomic(path, PrefsFileText(*prefs[0], *prefs[1], options), error);
    } catch (const std::exception& e) {
        if (error) *error = QString::fromUtf8(e.what());
        return false;
    }
}

bool Prefs_WriteFile(const PrefPair& prefs, const PrefsWriteOptions& options, QObject* parent)
{
    QString error;
    if (WritePrefsFile(PrefsFilePath(), prefs, options, &error)) return true;
    // The write error is shown with level 2, and false tells the caller the file was not saved.
    ShowFileMessage(PrefsWriteMessage, error, 2, parent);
    return false;
}

PrefsReadResult ReadPrefsFile(const QString& path, PrefPair& prefs)
{
    PrefsReadResult result;
    try {
        // No file at path: the result goes back exactly as it was constructed.
        if (!platform::FileExists(path)) return result;
        // The status is moved forward before each stage, so an early return reports the stage that
        // failed: reading the bytes, parsing, checking the root, then applying.
        result.status = PrefsReadStatus::Unreadable;
        QByteArray bytes;
        if (!platform::ReadFile(path, bytes, &result.error)) return result;
        result.status = PrefsReadStatus::Damaged;
        platform::XmlDocument doc;
        if (!ParseXml(bytes, doc, &result.error)) return result;
        // Well-formed XML with another root counts as Damaged, the same as a parse failure.
        if (QString::fromUtf8(doc.Root().name()) != kRoot) {
            result.error = QStringLiteral("The file is not a preferences file.");
            return result;
        }
        result.status = PrefsReadStatus::Failed;
        if (!prefs[0] || !prefs[1]) throw NilObjectException(QStringLiteral("The preference records do not exist."));
        // Copies: the pair keeps its old values until both records are complete, even if a throw
        // comes partway through.
        PrefType us = *prefs[0];
        PrefType metric = *prefs[1];

        const QString root = NodeSetXml(doc.Select("/DuvaroZozidoPrefs"));
        readKeys(us, std::begin(kProgramKeys), std::end(kProgramKeys), root);
        readKeys(us, std::begin(kDosingKeys), std::end(kDosingKeys), root);
        const QString usText = NodeSetXml(doc.Select("/DuvaroZozidoPrefs/Defaults_US"));
        readKeys(us, std::begin(kSectionKeys), std::end(kSectionKeys), usText);
        readPipeClasses(doc, "/DuvaroZozidoPrefs/Defaults_US/PipeTypes/PipeType",
                        "/DuvaroZozidoPrefs/Defaults_US/PipeTypes/PipeType[@name=$j]//PipeSizes/Row", us);
        const QString metricText = NodeSetXml(doc.Select("/DuvaroZozidoPrefs/Defaults_Metric"));
        readKeys(metric, std::begin(kSectionKeys), std::end(kSectionKeys), metricText);
        readPipeClasses(doc, "/DuvaroZozidoPrefs/Defaults_Metric/PipeTypes/PipeType",
                        "/DuvaroZozidoPrefs/Defaults_Metric/PipeTypes/PipeType[@name=$j]//PipeSizes/Row", metric);

        // The file's coefficient rows replace the stored ones; a file with no Row elements leaves
        // both lists empty.
        us.PipeCoeff_Names.clear();
        us.PipeCoeff_Values.clear();
        for (const pugi::xpath_node& row : doc.Select("/DuvaroZozidoPrefs/PipeCoeff/Row")) {
            const QString xml = NodeXml(row.node());
            us.PipeCoeff_Names.push_back(Value("name", xml));
            us.PipeCoeff_Values.push_back(Value("value", xml));
        }
        const QString coeffText = NodeSetXml(doc.Select("/DuvaroZozidoPrefs/PipeCoeff"));
        us.PipeCoeff_CurrentName = Value("currentcoeffname", coeffText);
        us.PipeCoeff_CurrentValue = Value("currentcoeffvalue", coeffText);
        // Only record 0 is sanitized, because every flag and the current coefficient live there.
        sanitize(us);

        *prefs[0] = std::move(us);
        *prefs[1] = std::move(metric);
        // Read is set only here, after the records are stored, and any error text left from an
        // earlier stage is cleared.
        result.status = PrefsReadStatus::Read;
        result.error.clear();
    } catch (const std::exception& e) {
        // Anything thrown while applying, including a missing record, counts as Failed; the pair
        // is still unchanged if the throw came before the move.
        result.status = PrefsReadStatus::Failed;
        result.error = QString::fromUtf8(e.what());
    }
    return result;
}

PrefsReadStatus Prefs_ReadFile(PrefPair& prefs, const PrefsWriteOptions& options, QObject* parent)
{
    PrefsReadResult r;
    QString path;
    try {
        // PrefsFilePath is inside the try, so a throw there also becomes Failed instead of
        // escaping.
        path = PrefsFilePath();
        r = ReadPrefsFile(path, prefs);
    } catch (const std::exception& e) {
        r.status = PrefsReadStatus::Failed;
        r.error = QString::fromUtf8(e.what());
    }
    switch (r.status) {
    case PrefsReadStatus::Read:
        break;
    case PrefsReadStatus::Missing:
        // No file yet: the defaults are loaded quietly and nothing is written here.
        Globals::Setup_PrefDefaults(prefs, -1, -1);
        break;
    case PrefsReadStatus::Damaged:
        ShowFileMessage(PrefsReadMessage, PrefsDamagedExplanation, 0, parent);
        Globals::Setup_PrefDefaults(prefs, -1, -1);
        // The user's file is kept aside; only then may a new one take its name.
        if (!KeepDamagedCopy(path).isEmpty()) Prefs_WriteFile(prefs, options, parent);
        break;
    case PrefsReadStatus::Unreadable:
        ShowFileMessage(PrefsReadMessage, PrefsUnreadableExplanation.arg(r.error), 0, parent);
        Globals::Setup_PrefDefaults(prefs, -1, -1);
        break;
    case PrefsReadStatus::Failed:
        // Failed shows the read message without the error text, then falls back to the defaults
        // like the other failures.
        ShowFileMessage(PrefsReadMessage, QString(), 0, parent);
        Globals::Setup_PrefDefaults(prefs, -1, -1);
        break;
    }
    // The status is returned so the caller can tell a read file from defaults.
    return r.status;
}

} // namespace prefs
