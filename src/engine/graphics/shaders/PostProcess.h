#pragma once
// One full-screen post-processing pass. The engine's draw step arms the first pass of
// its list (capture), so that the frame the display list renders next lands in the
// pass's framebuffer; when the display list reaches the pass (it sits in the engine's
// shader layer) the pass draws that picture through its fragment program into its
// target: the window, or the framebuffer of the next pass of a chain, which draws in
// turn when it is reached.
//
// The program's fragment source is given as text or read from an asset: a path ending
// in ".glslx" is a shader file (ShaderFile) with the fragment and optionally the vertex
// program, any other path holds the fragment program itself. A program that does not
// compile or link is traced with the compiler's message and the pass shows the picture
// unchanged, so the game goes on without that effect.
//
// What a fragment program can rely on: the varying "vTexCoord" (0 to 1 across the
// screen, (0, 0) bottom left), the sampler "uImage0" (the captured frame; its alpha
// reads 1), "uTime" (the pass's scaled milliseconds), "uResolution" (the stage size in
// pixels), "uResolutionUs" (the stage size divided by the game's drawing scale) and
// every float uniform given to setUniform.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/graphics/shaders/Shader.h"
#include "platform/display/Sprite.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"

namespace com::quentyl::graphics::shaders {

class PostProcess : public platform::Sprite {
  RT_OBJECT(PostProcess)
 public:
  // The default vertex program: the quad's position and texture coordinate.
  static const std::string vertexShader;
  // The quad covering clip space, two triangles of (x, y, u, v): a new list each time.
  static rt::ListPtr get_vertices();

  // With isSourceText the text is the fragment program itself; otherwise an asset path.
  explicit PostProcess(const std::string& shaderSource, bool isSourceText = false);
  ~PostProcess() override;

  // Records the value for the uniform of that name; a name the program does not
  // declare is ignored. The value is sent at every drawing.
  virtual void setUniform(const std::string& name, double value);
  // The recorded value; -1 when none is recorded under the name.
  virtual double getUniform(const std::string& name);
  // Moves the recorded value to the target over the duration (seconds) with the easing
  // (null: the tween facility's default), replacing a running tween of it; nothing for
  // a name without a recorded value.
  virtual void tweenUniform(const std::string& name, double target, double duration = 1.0,
                            const rt::Value& easing = rt::Value());
  // Where the pass draws: into that pass's framebuffer, or the window for null.
  virtual void set_to(const std::shared_ptr<PostProcess>& pass);
  // Puts the pass on top of the engine's root and sets its target; the engine does not
  // list it, so it does not capture into it.
  virtual void enable(const std::shared_ptr<PostProcess>& to);
  // Makes the colour texture and depth buffer anew at the drawing size.
  virtual void rebuild();
  // Each relies on the pass's framebuffer being bound.
  virtual void createRenderbuffer(int32_t width, int32_t height);
  virtual void createTexture(int32_t width, int32_t height);
  // Directs the following drawing into the pass's framebuffer and clears it.
  virtual void capture();
  // Draws the captured picture through the program into the target.
  virtual void render(const platform::RenderView& view);

  // The drawing size: the screen's resolution in full screen, else the project's stage
  // size times its drawing scale.
  static std::pair<int32_t, int32_t> drawingSize();

  uint32_t framebuffer = 0;
  uint32_t renderbuffer = 0;
  uint32_t texture = 0;
  ShaderPtr fullScreenShader;
  uint32_t buffer = 0;
  // The framebuffer the pass draws into; 0 is the window.
  uint32_t renderTo = 0;
  uint32_t defaultFramebuffer = 0;
  double time = 0;
  double timeScale = 1.0;
  int32_t vertexSlot = -1;
  int32_t texCoordSlot = -1;
  int32_t imageUniform = -1;
  int32_t resolutionUniform = -1;
  int32_t resolutionUsUniform = -1;
  int32_t timeUniform = -1;
  // Uniform name -> UniformRecord.
  rt::StringMapPtr uniforms;

 private:
  // Chooses the two sources and builds the program (and the pass-through program when
  // it fails).
  void buildProgram(const std::string& shaderSource, bool isSourceText);
  void checkFramebuffer();

  // The program `render` draws with: the pass's own, or the pass-through one.
  ShaderPtr drawing_;
};

using PostProcessPtr = std::shared_ptr<PostProcess>;

}  // namespace com::quentyl::graphics::shaders
