#pragma once

#include <cstdint>

/// The one picture that every person is drawn with, "people/atlas": two rows of faces over a row of grey cloth.
namespace vantor::peopleAtlas {

inline constexpr int kCell = 128;
inline constexpr int kColumns = 8;
inline constexpr int kRows = 4;
inline constexpr int kMenRow = 0; ///< From the top.
inline constexpr int kWomenRow = 1;
inline constexpr int kClothRow = 2;

/// A face's column is its skin tone, plus the number of tones for the variant with a beard or glasses.
inline constexpr std::uint32_t kSkinTones[] = {0xf0c8a8, 0xd9a278, 0xae7550, 0x7a4e34};
enum Cloth { Plain, TShirt, Stripes, Shirt, Jacket, Print, Uniform, Strands };

} // namespace vantor::peopleAtlas
