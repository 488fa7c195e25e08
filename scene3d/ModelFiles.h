#pragma once
// Model files (3D Studio .3ds, Quake II .md2) read through the engine's own
// readers, behind a lock: no other reader runs, nothing is fetched, pictures
// are decoded by Qt from local files, and a file is checked before its
// reader sees it. Models read from one file are shared.
#include <osg/Node>
#include <osg/ref_ptr>
#include <string>
#include <vector>

namespace zx {

// The model of `path`, turned from Z-up to Y-up, or null when the file is
// missing, damaged, of another kind or holds no geometry.
osg::ref_ptr<osg::Node> loadModelFile(const std::string& path);

// An actor's own copy of `model`: nodes copied, geometry shared, its first
// animation looping at the file's pace (the shared model stays on frame 0).
osg::ref_ptr<osg::Node> loopingCopy(const osg::Node& model);
// Frames per animation of a model read from a Quake II file, in file order;
// empty for other models.
std::vector<int> animationLengths(const osg::Node& model);
// How many looping animations the engine has stepped so far: a view whose
// frame moved it draws again soon.
long animationSteps();

// `path`, or when no file has that name, the file in its folder whose name
// differs only in letter case (statements see names upper-cased).
std::string fileInAnyCase(const std::string& path);

// Sets the engine's file reading and notices as the runtime needs them; done
// once, before the first scene or model.
void lockDownEngine();

// Whether `bytes` hold a complete, consistent MD2 model.
bool isSoundMd2(const std::string& bytes);
// Whether the chunks of a 3DS file fit one another and its meshes' faces
// name vertices that exist.
bool isSound3ds(const std::string& bytes);

}  // namespace zx
