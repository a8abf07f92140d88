/*
 * Holds the names that the navigator compares against, and the folders that complete them into
 * resource paths, as in `Prefabs/screens/FrontUI`.
 */
#pragma once

#include <string>

/// The resources that the navigator itself knows by name.
namespace screen_names {

// The name is appended directly, so a folder must end in a slash.
inline const std::string kScreenFolder = "Prefabs/screens/";
inline const std::string kPopupFolder = "Prefabs/popups/";
inline const std::string kBackgroundFolder = "Prefabs/Screens/";

inline const std::string kBackground = "NotebookPanel";
inline const std::string kFront = "FrontUI";
inline const std::string kIngame = "IngameUI";
inline const std::string kPause = "PauseUI";
inline const std::string kGameOver = "GameoverUI";
inline const std::string kCharacters = "CharacterScreen";
inline const std::string kHelmets = "HelmScreen";
inline const std::string kCelebration = "CelebrationPopup";

}  // namespace screen_names
