#pragma once
// The renderer's GL side: its programs, buffers, the white texture for solid
// colours, texture uploads from bitmap pixels, and the submission of a draw list
// with the state each command needs. Private to the platform layer.

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/GLHeaders.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextureAtlas.h"

namespace platform::gl {

class GLBackend {
 public:
  GLBackend();
  ~GLBackend();
  GLBackend(const GLBackend&) = delete;
  GLBackend& operator=(const GLBackend&) = delete;

  // Starts drawing into the bound framebuffer with a viewport of the size; flipY is
  // true for the window and capture framebuffers (row 0 at the bottom) and false
  // for bitmap targets (row 0 at the top, as bitmaps store them).
  void begin(int32_t width, int32_t height, bool flipY);
  // Draws and empties the list.
  void submit(DrawList& list, FrameStats& stats) {
    draw(list, stats);
    list.clear();
  }
  // Draws the list and leaves it as it is.
  void draw(const DrawList& list, FrameStats& stats);
  // Counts every write into a texture drawn from (uploads, atlas copies, drawing into a
  // bitmap's texture): while it stays the same, the textures hold the same pixels.
  uint64_t contentGeneration() const { return contentGeneration_; }
  void texturesWritten() { ++contentGeneration_; }
  // After foreign GL code ran: apply every state again before the next draw.
  void invalidate() { stateValid_ = false; }
  // Limits every following draw to the box (off: the whole target), over the commands'
  // own scissor boxes.
  void setClip(const ScissorBox& clip) {
    clip_ = clip;
    scissorKnown_ = false;
  }
  // Uploads the bitmap's pixels when they changed and leaves its texture bound to unit 0.
  void prepareTexture(const BitmapData& bmp, FrameStats& stats);
  GLuint bitmapFramebuffer();
  // The shared pages images are packed into.
  TextureAtlas& atlas() { return atlas_; }

 private:
  void applyBaseState();
  void useProgram(ShaderProgram& p);
  void applyBlend(BlendMode m);
  void applyScissor(const ScissorBox& s);
  void bindTexture(const DrawCommand& c, FrameStats& stats);
  void copyTarget(const DrawCommand& c);
  // Copies an image (with its one-pixel border of edge copies) into its atlas page.
  void uploadToPage(const BitmapData& bmp, FrameStats& stats);
  // Binds a page's texture (made, cleared and given its white block on first use) and,
  // unless smooth is -1, sets its filter (0 nearest, 1 linear).
  void bindPage(int32_t page, int8_t smooth);

  ShaderProgram fast_, full_, exact_;
  ShaderProgram* current_ = nullptr;
  GLuint vbo_ = 0, ibo_ = 0, white_ = 0, fbo_ = 0;
  GLuint dstTex_ = 0;
  int32_t dstW_ = 0, dstH_ = 0;
  int32_t width_ = 0, height_ = 0;
  bool flipY_ = true;
  bool stateValid_ = false;
  bool hasVao_ = false;
  int blendState_ = -1;
  ScissorBox scissor_;
  bool scissorKnown_ = false;
  ScissorBox clip_;
  TextureAtlas atlas_;
  struct PageTexture {
    GLuint id = 0;
    int8_t smooth = -1;
  };
  std::vector<PageTexture> pages_;
  uint64_t contentGeneration_ = 0;
};

}  // namespace platform::gl
