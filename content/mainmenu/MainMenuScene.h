#pragma once
// The "MainMenu" scene's builder, also used by the gift popup's set-up in other scenes.
namespace content::menu {

void BuildMainMenu();
// The persistent gift popup (created once; later scenes find the first one).
void EnsureGiftPopup();

}  // namespace content::menu
