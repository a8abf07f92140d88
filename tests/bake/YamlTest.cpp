/*
 * Checks variable substitution in YAML and the place named when a value has the wrong type.
 */
#include "bake/common/Yaml.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

TEST(Yaml, PutsVariablesInOverSeveralPasses) {
    const Yaml source = Yaml::Parse("size: $size\nx: $(width / 2 - i * 3)\nname: Car$(i)", "car.yaml");
    // i is still unknown in this pass, so x and name have to stay open. The next pass gives -9 / 2
    // - 2 * 3 = -10.5.
    const Yaml outer = source.Substituted({{"size", Yaml::Parse("[1, 2, 3]", "")}, {"width", Yaml::FromNumber(-9)}});
    const Yaml inner = outer.Substituted({{"i", Yaml::FromNumber(2)}});
    EXPECT_EQ(inner["size"].Vector(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(inner["x"].Number(), -10.5);
    EXPECT_EQ(inner["name"].Text(), "Car2");
}

TEST(Yaml, NamesTheFileAndLineOfAFault) {
    const Yaml source = Yaml::Parse("a: 1\nb: wide", "car.yaml");
    // The text parses without error. The fault appears only when the value is read as a number, so
    // the value must remember its line.
    EXPECT_THAT([&] { source["b"].Number(); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr("car.yaml:2")));
}

}  // namespace
}  // namespace bake
