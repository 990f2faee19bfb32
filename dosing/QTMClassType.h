#pragma once
// The pump vault models the dosing package offers, and the one the user has chosen.
// The rows are part of the program; the dosing code asks for the chosen vault's
// dimensions (inches).
#include <QString>
#include <cstdint>
#include <vector>

class QTMClassType {
public:
    QTMClassType();
    virtual ~QTMClassType() = default;

    std::vector<QString> NameArray;

    // Chooses the model named so; false (and no model chosen) when there is none.
    virtual bool SetVault(const QString& name);
    // How far depth reaches below the chosen vault's reach; 0 when no vault is chosen.
    virtual float VaultGap(float depth);
    // The smaller of depth and the chosen vault's reach.
    virtual float EffVaultLength(float depth);

    // The chosen model's entries; 0 or empty when none is chosen.
    int32_t Length() const;
    int32_t InletPort() const;
    QString Name() const;
    int32_t CT() const;
    int32_t StemLength() const;

private:
    int32_t entry(const std::vector<int32_t>& list) const;

    std::vector<int32_t> LengthArray;
    std::vector<int32_t> InletPortArray;
    int32_t VaultIndex = 0; // the first model counts as chosen until SetVault runs
    std::vector<int32_t> CTArray;
    std::vector<int32_t> StemLengthArray;
};
