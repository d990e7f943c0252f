// The ".glslx" shader file reader: which names are shader files, where the programs
// come from in the document, and the errors that name the file.

#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/shaders/ShaderFile.h"
#include "runtime/Error.h"

using com::quentyl::graphics::shaders::ShaderFile;

namespace {
// Reads the text under a fixed path and returns the error's message, or "" when the read succeeds.
// This lets each case compare the whole message, path included.
std::string errorOf(const std::string& text) {
  try {
    ShaderFile::read(text, "assets/data/fx.glslx");
  } catch (const rt::Error& e) {
    return e.value().toString();
  }
  return "";
}
}  // namespace

// The suffix match is case-sensitive and needs at least one character before ".glslx".
TEST(ShaderFile, OnlyNamesLongerThanTheSuffixEndingInItAreShaderFiles) {
  EXPECT_FALSE(ShaderFile::isShaderFile(".glslx"));
  EXPECT_TRUE(ShaderFile::isShaderFile("a.glslx"));
  EXPECT_FALSE(ShaderFile::isShaderFile("a.GLSLX"));
  EXPECT_FALSE(ShaderFile::isShaderFile("a.glsl"));
  EXPECT_FALSE(ShaderFile::isShaderFile(""));
}

TEST(ShaderFile, ReadsTheFirstFragmentAndTheOptionalVertexAsTextOrCdata) {
  // The root's name, its attributes and any unknown elements are ignored. Only the first fragment
  // is used, and entities such as &lt; are decoded.
  auto file = ShaderFile::read(R"(<anything a="1"><note/>
      <fragment>
        void main() { gl_FragColor = vec4(a &lt; 1.0 ? 1.0 : 0.0); }
      </fragment>
      <fragment>second</fragment></anything>)",
                               "x.glslx");
  // The vertex program is optional and stays empty when no vertex element exists.
  EXPECT_FALSE(file.vertex);
  EXPECT_NE(file.fragment.find("vec4(a < 1.0 ?"), std::string::npos);
  EXPECT_EQ(file.fragment.find("second"), std::string::npos);

  // CDATA content is taken as it stands: no entity decoding, with the whitespace around the
  // section dropped.
  file =
      ShaderFile::read("<s><vertex>\n  <![CDATA[if (a < b && c) {}]]>\n</vertex><fragment>f</fragment></s>", "x.glslx");
  ASSERT_TRUE(file.vertex);
  EXPECT_EQ(*file.vertex, "if (a < b && c) {}");
  EXPECT_EQ(file.fragment, "f");
}

TEST(ShaderFile, ErrorsNameTheFileAndWhatIsWrong) {
  struct Case {
    const char* text;
    const char* error;
  };
  // A missing fragment names the root element. An empty element, whitespace only, empty CDATA, a
  // child element, and text mixed with CDATA are all refused with the same message. The vertex
  // element is checked the same way.
  const Case cases[] = {
      {"<s><vertex>v</vertex></s>", "Shader file assets/data/fx.glslx: s is missing element fragment"},
      {"<s><fragment/></s>", "Shader file assets/data/fx.glslx: fragment does not hold only text"},
      {"<s><fragment>  \n </fragment></s>", "Shader file assets/data/fx.glslx: fragment does not hold only text"},
      {"<s><fragment><![CDATA[]]></fragment></s>",
       "Shader file assets/data/fx.glslx: fragment does not hold only text"},
      {"<s><fragment>a<b/>c</fragment></s>", "Shader file assets/data/fx.glslx: fragment does not hold only text"},
      {"<s><fragment>a<![CDATA[b]]></fragment></s>",
       "Shader file assets/data/fx.glslx: fragment does not hold only text"},
      {"<s><fragment>f</fragment><vertex><x/></vertex></s>",
       "Shader file assets/data/fx.glslx: vertex does not hold only text"},
  };
  for (auto& c : cases) EXPECT_EQ(errorOf(c.text), c.error) << c.text;
  // Malformed XML and empty input raise parser errors whose text varies, so only the file path in
  // the message is checked.
  std::string malformed = errorOf("<s><fragment>f</s>");
  EXPECT_NE(malformed.find("assets/data/fx.glslx"), std::string::npos) << malformed;
  EXPECT_NE(errorOf("").find("assets/data/fx.glslx"), std::string::npos);
}
