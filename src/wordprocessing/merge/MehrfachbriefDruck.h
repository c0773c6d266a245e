// Prints all letters of a mail merge one after the other, each on its own pages as the page view
// shows it. Each letter is made when its first page is due, so a long run holds one letter at a
// time.
#pragma once

#include "foundation/printing/LPrintable.h"

#include <QString>

#include <memory>

class Mehrfachbrief;
class LongRun;
class TextDokument;
class TextEditor;
class TextDruck;

class MehrfachbriefDruck : public LPrintable
{
public:
    explicit MehrfachbriefDruck(const Mehrfachbrief& merge);
    ~MehrfachbriefDruck() override;

    void BeginPrinting(QPainter& painter, PrintInfo& info) override;
    void PrintPage(QPainter& painter, PrintInfo& info) override;
    void EndPrinting(QPainter& painter, PrintInfo& info) override;

    // Why the run stopped early; empty when every letter was printed.
    const QString& Fehler() const { return m_fehler; }
    int Gedruckt() const { return m_gedruckt; }

private:
    bool NaechsterBrief();

    const Mehrfachbrief& m_merge;
    std::unique_ptr<TextDokument> m_brief;
    std::unique_ptr<TextEditor> m_editor;
    std::unique_ptr<TextDruck> m_druck;
    std::unique_ptr<LongRun> m_run;
    int m_index = -1;   // the letter being printed
    int m_seite = 0;    // its page being printed, from 1
    int m_seiten = 0;   // its number of pages
    int m_gedruckt = 0; // letters printed whole
    QString m_fehler;
};
