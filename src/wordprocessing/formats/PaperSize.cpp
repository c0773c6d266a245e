/*
 * Looks a page size up in a fixed table, first as given and then with the sides exchanged, and
 * returns the paper's code with its orientation.
 */
#include "wordprocessing/formats/PaperSize.h"

#include <cstdlib>

namespace {

struct Paper
{
    int width;
    int height;
    int code;
};

// In the order of the printers' list, so that the first of two equal sizes wins.
constexpr Paper Papers[] = {
    {12240, 15840, 1},  {12240, 20160, 5},  {11906, 16837, 9},  {24480, 31680, 24},
    {31680, 48960, 25}, {48960, 63360, 26}, {12240, 15840, 2},  {15840, 24480, 3},
    {24480, 15840, 4},  {7920, 12240, 6},   {10440, 15120, 7},  {16837, 23811, 8},
    {8391, 11906, 11},  {14173, 20069, 12}, {10318, 14570, 13}, {12240, 18720, 14},
    {12189, 15591, 15}, {14400, 20160, 16}, {5580, 12780, 19},  {5940, 13680, 20},
    {6480, 14940, 21},  {6840, 15840, 22},  {7200, 16560, 23},  {6236, 12472, 27},
    {9184, 12983, 28},  {18369, 25965, 29}, {12983, 18369, 30}, {6463, 9184, 31},
    {6463, 12983, 32},  {14173, 20013, 33}, {9978, 14173, 34},  {9978, 7087, 35},
    {6236, 13039, 36},  {5580, 10800, 37},  {5220, 9360, 38},   {21420, 15840, 39},
    {12240, 17280, 40}, {12240, 18720, 41},
};

bool Near(int a, int b)
{
    // A difference of 30 twips is already too much: 11877 passes for 11906, 11876 does not.
    return std::abs(a - b) < 30;
}

} // namespace

PaperChoice PaperForPageSize(int widthTwips, int heightTwips)
{
    for (const Paper& paper : Papers)
        if (Near(paper.width, widthTwips) && Near(paper.height, heightTwips))
            return {paper.code, false};
    // Turned sheets come second, so 24480 by 15840 is code 4 upright and not code 3 across; 15840
    // by 12240 fits nothing upright and becomes code 1 across.
    for (const Paper& paper : Papers)
        if (Near(paper.width, heightTwips) && Near(paper.height, widthTwips))
            return {paper.code, true};
    return {};
}
