#pragma once

namespace game::content {

// The customisation shop's own sprites, painted once per run: the cell
// backgrounds by rarity ("cell_uncommon", "cell_rare_active"...), the buy
// button's ready and short-of-coins faces ("buy_pill", "buy_pill_off"), the
// character portraits the character table names ("icon_char_swat",
// "icon_char_rambo", "icon_char_granny") and the slingshot skins' pictures
// ("icon_slingshot_default"...).
void RegisterShopSprites();

}  // namespace game::content
