/*
 * Holds the pipe-class catalogue in two parallel sets, US and metric. Each set has a list of class
 * names and a vector of PipeType, where the class at index i carries the name at index i. The type
 * also keeps the list of Hazen-Williams coefficient names and values. The constructor builds the
 * six built-in classes from kSizes, converting metric diameters from inches to millimetres, and
 * LoadUserClasses then appends user classes after them. The menu setters read names and classes by
 * that shared index, PipeID answers a diameter in inches in both systems, and each Guarded step
 * sets checkpoint values marking how far it got.
 */
#include "core/PipeClassType.h"

#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "platform/PopupRows.h"
#include "platform/Text.h"

namespace {

// The order matches the six diameter columns of kSizes.
const char* const kClassNames[6] = {"40", "80", "125", "160", "200", "315"};

// One row per nominal size: US size, metric twin, then the inside diameter in
// inches of classes 40, 80, 125, 160, 200 and 315 (nullptr: not made in that class).
struct SizeRow {
    const char* usSize;
    const char* metricSize;
    const char* id[6];
};

// For example, class 125 (column 2) has no diameter for 0.50, 0.75, 1.00 and 2.50, so its sizes
// start at 1.25.
const SizeRow kSizes[] = {
    {"0.50", "15", {"0.622", "0.546", nullptr, nullptr, nullptr, "0.716"}},
    {"0.75", "20", {"0.824", "0.742", nullptr, nullptr, "0.93", "0.894"}},
    {"1.00", "25", {"1.049", "0.957", nullptr, nullptr, "1.189", "1.121"}},
    {"1.25", "32", {"1.38", "1.278", "1.548", "1.532", "1.502", "1.414"}},
    {"1.50", "40", {"1.61", "1.5", "1.784", "1.754", "1.72", "1.618"}},
    {"2.00", "50", {"2.067", "1.939", "2.229", "2.193", "2.149", "2.023"}},
    {"2.50", "65", {"2.469", "2.323", nullptr, "2.655", "2.601", "2.449"}},
    {"3.00", "80", {"3.068", "2.9", "3.284", "3.23", "3.166", "2.962"}},
    {"3.50", "90", {"3.548", "3.364", "3.754", "3.692", "3.62", "3.408"}},
    {"4.00", "100", {"4.026", "3.826", "4.224", "4.154", "4.072", "3.834"}},
    {"5.00", "125", {"5.047", "4.813", "5.221", "5.135", "5.033", "4.739"}},
    {"6.00", "150", {"6.065", "5.761", "6.217", "6.115", "5.993", "5.643"}},
    {"8.00", "200", {"7.981", "7.625", "8.095", "7.961", "7.805", nullptr}},
    {"10.0", "250", {"10.02", "9.564", "10.088", "9.924", "9.728", nullptr}},
    {"12.0", "300", {"11.938", "11.376", "11.966", "11.77", "11.538", nullptr}},
};

const char* const kCoeffNames[6] = {"Default", "Alt140", "Alt130", "Alt120", "Alt110", "Alt100"};
// Parallel to kCoeffNames: "Alt130" has the value "130".
const char* const kCoeffValues[6] = {"150", "140", "130", "120", "110", "100"};

// Collects the sizes of one column in table order and leaves out rows with no diameter there, so
// Size and ID stay the same length.
PipeType builtInClass(int column, bool metric)
{
    PipeType p;
    p.Name = QString::fromLatin1(kClassNames[column]);
    for (const SizeRow& row : kSizes) {
        if (!row.id[column]) continue;
        p.Size.append(QString::fromLatin1(metric ? row.metricSize : row.usSize));
        p.ID.append(QString::fromLatin1(row.id[column]));
    }
    return p;
}

void requireMenu(const platform::EditablePopupRows* menu)
{
    if (!menu) throw NilObjectException(QStringLiteral("The menu does not exist."));
}

} // namespace

PipeClassType::PipeClassType() { Constructor(); }

void PipeClassType::Constructor()
{
    Guarded("PipeClassType-Constructor", [&](int& checkpoint) {
        checkpoint = 0;
        USPipeNames.clear();
        for (const char* name : kClassNames) USPipeNames.append(QString::fromLatin1(name));
        // Index of the last built-in class, 5; LoadUserClasses keeps every class up to it.
        USMaxDefaultNames = int32_t(USPipeNames.size()) - 1;
        checkpoint = 1;
        USPipeClasses.clear();
        for (int c = 0; c < 6; ++c) USPipeClasses.push_back(builtInClass(c, false));

        checkpoint = 2;
        // Metric classes share the US names; only their sizes and diameters differ.
        MetricPipeNames = USPipeNames;
        MetricMaxDefaultNames = int32_t(MetricPipeNames.size()) - 1;
        checkpoint = 3;
        MetricPipeClasses.clear();
        for (int c = 0; c < 6; ++c) {
            PipeType p = builtInClass(c, true);
            checkpoint = 4;
            // Diameters become millimetre text: "0.622" in gives 0.622 x 25.4 = 15.7988 mm,
            // written back as text by StrF. PipeID converts it back to inches.
            for (QString& id : p.ID) {
                const float inches = platform::CSng(platform::Val(id));
                id = platform::StrF(Globals::UnitConvert(inches, 4, 1));
            }
            MetricPipeClasses.push_back(std::move(p));
        }

        checkpoint = 5;
        PipeCoeff_Names.clear();
        PipeCoeff_Values.clear();
        for (int i = 0; i < 6; ++i) {
            PipeCoeff_Names.append(QString::fromLatin1(kCoeffNames[i]));
            PipeCoeff_Values.append(QString::fromLatin1(kCoeffValues[i]));
        }
    });
}

// Fills menu with the sizes of the class named className. The menu is cleared first, so an unknown
// name leaves it empty, and a name whose index has no class throws.
void PipeClassType::SetSizeMenu(platform::EditablePopupRows* menu, const QString& className, int32_t metricFlag)
{
    Guarded("PipeClass-SetSizeMenu", [&](int& checkpoint) {
        checkpoint = 0;
        requireMenu(menu);
        menu->DeleteAllRows();
        const bool metric = metricFlag != 0;
        const QStringList& names = metric ? MetricPipeNames : USPipeNames;
        const std::vector<PipeType>& classes = metric ? MetricPipeClasses : USPipeClasses;
        // Metric checkpoints run 4 to 6 and US ones 1 to 3, so the two systems can be told apart.
        const int base = metric ? 3 : 0;
        checkpoint = base + 1;
        for (qsizetype i = 0; i < names.size(); ++i) {
            checkpoint = base + 2;
            if (platform::TextEquals(names.at(i), className)) {
                checkpoint = base + 3;
                if (size_t(i) >= classes.size())
                    throw OutOfBoundsException(QStringLiteral("Pipe class %1 has no sizes.").arg(i));
                menu->AddRows(classes[size_t(i)].Size);
                return;
            }
        }
    });
}

void PipeClassType::SetPCMenu(platform::EditablePopupRows* menu, int32_t metricFlag)
{
    Guarded("PipeClass-SetPCMenu", [&](int& checkpoint) {
        checkpoint = 0;
        requireMenu(menu);
        menu->DeleteAllRows();
        checkpoint = 1;
        menu->AddRows(metricFlag != 0 ? MetricPipeNames : USPipeNames);
    });
}

// Replaces the user classes of one system. Both lists are cut back to the six built-in classes
// before the given ones are appended, so loading twice does not duplicate them.
void PipeClassType::LoadUserClasses(const std::vector<PipeType>& classes, int32_t metricFlag)
{
    Guarded("PipeClass-LoadUserClasses", [&](int& checkpoint) {
        checkpoint = 0;
        const bool metric = metricFlag != 0;
        std::vector<PipeType>& list = metric ? MetricPipeClasses : USPipeClasses;
        QStringList& names = metric ? MetricPipeNames : USPipeNames;
        const int32_t start = (metric ? MetricMaxDefaultNames : USMaxDefaultNames) + 1;
        const int base = metric ? 5 : 0;
        if (metric) checkpoint = 5;

        checkpoint = base + 1;
        if (list.size() > size_t(start)) list.resize(size_t(start));
        while (names.size() > start) names.removeLast();

        checkpoint = base + 2;
        for (const PipeType& given : classes) {
            PipeType copy;
            copy.Name = given.Name;
            // The class is added before its sizes are copied, so a later throw leaves it in the
            // list with the sizes read so far.
            list.push_back(copy);
            names.append(given.Name);
            checkpoint = base + 3;
            PipeType& added = list.back();
            checkpoint = base + 4;
            for (qsizetype j = 0; j < given.Size.size(); ++j) {
                if (j >= given.ID.size())
                    throw OutOfBoundsException(
                        QStringLiteral("Pipe class %1 has no diameter for size %2.").arg(given.Name, given.Size.at(j)));
                // A size whose diameter reads as 0 is left out, which keeps Size and ID the same
                // length.
                if (platform::Val(given.ID.at(j)) != 0) {
                    added.Size.append(given.Size.at(j));
                    added.ID.append(given.ID.at(j));
                }
            }
        }
    });
}

// Appends to the existing coefficients without removing earlier user ones, and each name needs a
// value at the same index. A name without one is appended before the throw, so Names ends one
// entry longer than Values.
void PipeClassType::LoadUserCoeff(const QStringList& names, const QStringList& values)
{
    Guarded("PipeClass-LoadUserCoeff", [&](int&) {
        for (qsizetype i = 0; i < names.size(); ++i) {
            PipeCoeff_Names.append(names.at(i));
            if (i >= values.size())
                throw OutOfBoundsException(QStringLiteral("No value for coefficient %1.").arg(names.at(i)));
            PipeCoeff_Values.append(values.at(i));
        }
    });
}

// Answers the inside diameter in inches of size in class className. The metric table holds
// millimetres, so its value is converted from mm to in. A name or size that is not found gives -1,
// the catalogue's value for an unknown size.
float PipeClassType::PipeID(const QString& className, const QString& size, int32_t metricFlag) const
{
    try {
        const bool metric = metricFlag != 0;
        const std::vector<PipeType>& classes = metric ? MetricPipeClasses : USPipeClasses;
        // A later class of the same name (a user class named like a built-in one) is searched too.
        for (const PipeType& pipe : classes) {
            if (!platform::TextEquals(pipe.Name, className)) continue;
            for (qsizetype j = 0; j < pipe.Size.size(); ++j) {
                if (!platform::TextEquals(pipe.Size.at(j), size)) continue;
                if (j >= pipe.ID.size())
                    throw OutOfBoundsException(QStringLiteral("Pipe size %1 has no diameter.").arg(size));
                // The first matching size of a class answers, so a later duplicate size in the
                // same class is never reached.
                const float value = platform::CSng(platform::Val(pipe.ID.at(j)));
                return metric ? Globals::UnitConvert(value, 1, 4) : value;
            }
        }
        return -1.0f;
    } catch (...) {
        // Told, not reported: the caller goes on with -1.
        const auto e = ErrorReportingProperties::FromCurrentException(std::current_exception());
        Globals::DisplayMessage(QStringLiteral("An error occured in section PipeClass-PipeID:")
                                    + QString::number(ErrorReportingProperties::ErrorReport_Spot),
                                e->Message, QStringLiteral("OK"), QString(), QString(), 2, nullptr);
    }
    return -1.0f;
}
