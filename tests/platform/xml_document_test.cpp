/*
 * Parses XML into a document and reads it through element views: attribute and child lookup by
 * exact name, children that skip text, comments and CDATA, and entity decoding. Errors come as
 * text errors. A missing attribute or element names both the element and the missing name. A parse
 * error names the file when one is given and where in the text it failed. An element copied out of
 * its document keeps that document alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xml/XmlDocument.h"
#include "runtime/Error.h"

using platform::XmlDocument;
using platform::XmlElement;

namespace {

// Holds a declaration, comments, stray text, a CDATA section and both a named and a numeric
// entity, so that the tests can see each skipped or decoded.
const char* kScene = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a scene -->
<scene id="7" name="Hall &amp; stairs" empty="">
  text between elements
  <layer id="0"/>
  <!-- comment -->
  <actor id="1" x="&#65;"/>
  <layer id="1"><![CDATA[ignored]]></layer>
</scene>)";

// Runs f and returns the message of the text error it throws; if nothing is thrown it records a
// test failure and returns an empty string.
std::string errorText(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::Error& e) {
    EXPECT_TRUE(e.isText());
    return e.what();
  }
  ADD_FAILURE() << "no error raised";
  return {};
}

}  // namespace

TEST(XmlDocument, ElementViewReadsNamesAttributesAndChildren) {
  XmlElement scene = XmlDocument::parse(kScene).root();
  EXPECT_EQ(scene.name(), "scene");
  EXPECT_EQ(scene.attribute("id"), "7");
  EXPECT_EQ(scene.attribute("name"), "Hall & stairs");  // entities decoded
  EXPECT_TRUE(scene.hasAttribute("empty"));             // present, if empty
  EXPECT_EQ(scene.attribute("empty"), "");
  EXPECT_FALSE(scene.hasAttribute("ID"));  // names are case-sensitive

  std::vector<std::string> names;
  for (auto& c : scene.children()) names.push_back(c.name() + c.attribute("id"));
  EXPECT_EQ(names, (std::vector<std::string>{"layer0", "actor1", "layer1"}));  // text and comments skipped
  EXPECT_EQ(scene.child("layer").attribute("id"), "0");                        // the first of that name
  EXPECT_EQ(scene.child("actor").attribute("x"), "A");
  EXPECT_TRUE(scene.child("layer").children().empty());
}

TEST(XmlDocument, MissingAttributeAndElementNameBoth) {
  XmlElement scene = XmlDocument::parse(kScene).root();
  EXPECT_EQ(errorText([&] { scene.attribute("width"); }), "scene is missing attribute width");
  EXPECT_EQ(errorText([&] { scene.child("region"); }), "scene is missing element region");
  XmlElement layer = scene.child("layer");
  EXPECT_EQ(errorText([&] { layer.attribute("ID"); }), "layer is missing attribute ID");
}

TEST(XmlDocument, MalformedTextIsATextError) {
  struct Case {
    const char* text;
    const char* where;
  } cases[] = {
      {"", "line 1, column 1"},        {"just text", "line 1"}, {"<a>\n  <b>\n</a>", "line 3"},
      {"<a x=\"1\" x2=1/>", "line 1"}, {"<a></b>", "line 1"},
  };
  for (auto& c : cases) {
    std::string text = errorText([&] { XmlDocument::parse(c.text, "scene-3.xml"); });
    EXPECT_EQ(text.rfind("XML parse error in scene-3.xml: ", 0), 0u) << text;
    EXPECT_NE(text.find(c.where), std::string::npos) << text;
  }
  // Without a file name the prefix has no "in" part.
  std::string anonymous = errorText([] { XmlDocument::parse("<open>"); });
  EXPECT_EQ(anonymous.rfind("XML parse error: ", 0), 0u) << anonymous;
}

TEST(XmlDocument, ElementsKeepTheirDocumentAlive) {
  XmlElement actor;
  {
    XmlDocument doc = XmlDocument::parse(kScene);
    // The element is copied out before doc goes out of scope; reading it afterwards checks that
    // the copy keeps the parsed document alive.
    actor = doc.root().children()[1];
  }
  EXPECT_EQ(actor.name(), "actor");
  EXPECT_EQ(actor.attribute("id"), "1");
  EXPECT_TRUE(actor);
  EXPECT_FALSE(XmlElement());
}
