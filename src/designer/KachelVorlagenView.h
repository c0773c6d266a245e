// The gallery of the 40 background tiles of the program folder (GRAFIK/MUSTER01.HGR to 40), four
// to a row: a click or the arrow, page and Home/End keys choose a tile, a click on the chosen one
// takes the choice back. A tile whose file is missing shows as a plain square and refuses.
#pragma once

#include <QImage>
#include <QWidget>

#include <array>

class KachelVorlagenView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Count = 40;
    static constexpr int Columns = 4;
    static constexpr int Cell = 65; // a 64-pixel tile and the gap
    static constexpr int Side = 64;

    // The tile files of the folder; chosen is marked (-1: none).
    KachelVorlagenView(const QString& folder, int chosen, QWidget* parent = nullptr);

    // The folder of the tiles that ship with the program.
    static QString ProgramTileFolder();
    static QString TilePath(const QString& folder, int index);
    QString TilePath(int index) const { return TilePath(m_folder, index); }
    bool Available(int index) const { return !m_tiles[index].isNull(); }
    const QImage& Tile(int index) const { return m_tiles[index]; }
    int Selected() const { return m_selected; }
    QRect TileRect(int index) const;

    // As a click on the tile does.
    void Choose(int index);

    QSize sizeHint() const override;

signals:
    // A tile was chosen; -1 when the choice was taken back.
    void TileChosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowTile(int index);
    void ScrollTo(int index);

    QString m_folder;
    std::array<QImage, Count> m_tiles;
    int m_selected;
};
