// The print catalogue of an address window for one print: opened for reading, with its formats;
// a missing catalogue or one without formats is reported, and whoever may design that kind is
// offered the designer.
#pragma once

#include "addressfile/formats/Formatkatalog.h"
#include "formats/DruckFormat.h"
#include "formats/VorlageArt.h"

#include <memory>
#include <optional>
#include <vector>

class FensterDoc;

class DruckKatalog
{
public:
    // Null after the message.
    static std::unique_ptr<DruckKatalog> Open(FensterDoc& doc, VorlageArt art);

    VorlageArt Art() const { return m_art; }
    const std::vector<Format>& Formats() const { return m_formats; }
    // The format of the list's entry, ready to print; nothing when another user deleted it.
    std::optional<DruckFormat> Load(int index);
    // The index of the last (or first) format of the name, else 0.
    int IndexOf(const QString& name, bool last) const;

private:
    DruckKatalog(VorlageArt art, std::unique_ptr<Formatkatalog> catalogue,
                 std::vector<Format> formats);

    VorlageArt m_art;
    std::unique_ptr<Formatkatalog> m_catalogue;
    std::vector<Format> m_formats;
};
