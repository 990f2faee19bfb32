/*
 * Holds the vault models as parallel tables indexed by one VaultIndex, which SetVault sets and
 * every lookup reads, and derives from the chosen vault how far a float depth reaches below it.
 */
#include "dosing/QTMClassType.h"

#include "platform/Text.h"

QTMClassType::QTMClassType()
    : NameArray{QStringLiteral("QTM57-1813"), QStringLiteral("QTM57-1819"), QStringLiteral("QTM68-1819")},
      LengthArray{57, 57, 68}, InletPortArray{13, 19, 19}, CTArray{18, 18, 18}, StemLengthArray{27, 27, 37}
{
}

bool QTMClassType::SetVault(const QString& name)
{
    for (size_t i = 0; i < NameArray.size(); ++i) {
        if (platform::TextEquals(NameArray[i], name)) {
            VaultIndex = static_cast<int32_t>(i);
            return true;
        }
    }
    // A miss clears the choice, so later lookups answer 0 or empty instead of keeping the previous
    // model.
    VaultIndex = -1;
    return false;
}

float QTMClassType::EffVaultLength(float depth)
{
    // The floats hang from the vault, which reaches 3 inches short of its length.
    const auto reach = static_cast<float>(Length() - 3);
    // Example: a 57-inch vault reaches 54, so a depth of 60 gives 54 and a gap of 6, and a depth
    // of 40 gives 40 and no gap.
    return depth < reach ? depth : reach;
}

float QTMClassType::VaultGap(float depth)
{
    if (VaultIndex == -1)
        return 0;
    return depth - EffVaultLength(depth);
}

int32_t QTMClassType::entry(const std::vector<int32_t>& list) const
{
    if (VaultIndex < 0 || VaultIndex >= static_cast<int32_t>(list.size()))
        return 0;
    return list[static_cast<size_t>(VaultIndex)];
}

int32_t QTMClassType::Length() const { return entry(LengthArray); }
int32_t QTMClassType::InletPort() const { return entry(InletPortArray); }
int32_t QTMClassType::CT() const { return entry(CTArray); }
int32_t QTMClassType::StemLength() const { return entry(StemLengthArray); }

QString QTMClassType::Name() const
{
    if (VaultIndex < 0 || VaultIndex >= static_cast<int32_t>(NameArray.size()))
        return {};
    return NameArray[static_cast<size_t>(VaultIndex)];
}
