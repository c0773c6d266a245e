// Damaged input for the readers of outside files: from one valid small file, a fixed set of
// variants (every truncation of its start, flipped bytes, lengths and counts set to huge values,
// random tails), the same on every run, and a run of a reader over all of them that fails the
// test when one variant crashes it, keeps it busy past a time bound or makes it allocate without
// bound. What the reader answers (an error, a result, a message) is its own affair.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace mutationen {

struct Variante
{
    QString wie; // how it came about, for the failure message: "gekürzt auf 17 Bytes"
    QByteArray bytes;
};

struct Optionen
{
    std::uint32_t seed = 20261229;
    int zufaellige = 300;    // random variants besides the truncations
    int kuerzungenBis = 256; // every truncation up to this length, then evenly spaced ones
    std::chrono::milliseconds schranke{8000}; // the most one variant may take
    qint64 speicher = 1 << 30; // the most a variant may allocate beyond what was in use
    // For text made of nested groups (RTF's braces, the tags of markup): variants in which whole
    // groups are repeated, dropped or moved, which byte damage alone hardly ever gives.
    int gruppen = 0;
};

std::vector<Variante> Varianten(const QByteArray& valid, const Optionen& options = {});

// Runs reader on every variant of valid. Message boxes are answered with their cancelling
// button and the hook is cleared afterwards; a test that scripts messages installs its script
// again. Returns the number of variants run.
int Pruefe(const QByteArray& valid, const std::function<void(const QByteArray&)>& reader,
           const Optionen& options = {});

// For readers that take a path: writes the variant to path before each call.
int PruefeDatei(const QByteArray& valid, const QString& path,
                const std::function<void(const QString&)>& reader, const Optionen& options = {});

} // namespace mutationen
