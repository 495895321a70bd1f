#pragma once

#include <QString>

// The prompts around a replacement-disc request. Under the Chinese
// interface the Chinese text stands as it is; the maker's own brand
// (machine type 0) names its service channels, the others the local dealer.
namespace ReplacementTexts {

enum Kind
{
    NoRequest,
    NotConnected,
    NotAcknowledged
};

QString text(Kind kind, int language, int machineType, const QString& mail);
// For the interface language, machine type and service mail in force.
QString text(Kind kind);

} // namespace ReplacementTexts
