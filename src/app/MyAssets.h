#pragma once
// The project tables of this game: the configuration statics that the start road
// and the engine read, the default control map (defined when the tables are
// created), and the two generated lists handed to Data: the images and font
// descriptions to preload, and the scene list.

#include <cstdint>
#include <string>

#include "engine/AssetLoader.h"
#include "runtime/Reflect.h"

namespace scripts {

class MyAssets : public rt::Object, public com::quentyl::AssetLoader {
  RT_OBJECT(MyAssets)
 public:
  // Calls Input.enable and defines the default controls.
  MyAssets();

  // Stores the preloaded assets (image set Engine.IMG_BASE) under their file names
  // without the kind prefix, reporting progress 15 to 36 to Data.
  void loadResources(rt::StringMapPtr assets) override;
  // Stores the 36 scene names under their ids, reporting progress 90 to 99.
  void loadScenes(rt::IntMapPtr scenes) override;

  // The number of resource steps of loadResources and of assets they store.
  static constexpr int32_t RESOURCE_STEPS = 267;

  static inline bool landscape = true;
  static inline bool autorotate = true;
  static inline bool stretchToFit = true;
  static inline bool scaleToFit1 = false;
  static inline bool scaleToFit2 = false;
  static inline bool scaleToFit3 = false;
  static inline int32_t stageWidth = 480;
  static inline int32_t stageHeight = 270;
  static inline int32_t initSceneID = 61;
  static inline int32_t physicsMode = 0;
  static inline double gameScale = 4.0;
  static inline std::string gameImageBase = "4x";
  static inline bool antialias = true;
  static inline bool pixelsnap = false;
  static inline bool startInFullScreen = true;
  static inline int32_t scaleMode = 2;
  static inline bool adPositionBottom = true;
  static inline bool testAds = false;
  static inline std::string plumeID = "";
  static inline std::string plumeID1 = "";
  static inline std::string iosplumeID = "";
  static inline std::string iosplumeID1 = "";
  static inline std::string cpmstarID = "";
  static inline std::string newgroundsID = "";
  static inline std::string newgroundsKey = "";
  static inline bool releaseMode = true;
  static inline bool showConsole = false;
  static inline bool debugDraw = false;
  static inline bool always1x = false;
  static inline double maxScale = 4.0;
  static inline bool disableBackButton = true;
  static inline std::string androidPublicKey = "";
};

}  // namespace scripts
