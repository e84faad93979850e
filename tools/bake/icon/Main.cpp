/*
 * Draws the icon from back to front and saves it as a PNG. Each shape covers part of those before
 * it, so the order of the calls decides what shows.
 */
#include "bake/common/Painter.h"

// The front of a coach on a rounded tile.
int main() {
    using namespace vantor;
    const Color dark = Color::hex(0x14202e);
    bake::Painter icon(256, 256);
    icon.setGradient({0, 0}, Color::hex(0x3d9bf0), {0, 256}, Color::hex(0x1650a8));
    icon.rect({8, 8}, {240, 240}, 52);
    icon.setColor(dark);
    // The wheels reach from 180 to 222 and the body painted later ends at 204, so only their
    // lowest 18 pixels show.
    for (float x : {70.0f, 156.0f}) icon.rect({x, 180}, {30, 42}, 9);
    // The mirrors, like the other pairs, are even about x = 128.
    for (float x : {36.0f, 206.0f}) icon.rect({x, 82}, {14, 36}, 6);
    icon.setGradient({0, 36}, Color::white(), {0, 204}, Color::hex(0xd5dee8));
    icon.rect({56, 36}, {144, 168}, 26);
    icon.setColor(dark);
    icon.rect({67, 68}, {122, 72}, 12);
    icon.rect({88, 46}, {80, 15}, 5);
    icon.setColor(Color::hex(0xffb020));
    icon.rect({96, 51}, {64, 5}, 2);
    for (float x : {84.0f, 172.0f}) icon.circle({x, 172}, 12);
    icon.setColor(Color::hex(0x1650a8));
    icon.polygon({{106, 154}, {118, 154}, {128, 176}, {138, 154}, {150, 154}, {133, 190}, {123, 190}});
    icon.save("icon");
}
