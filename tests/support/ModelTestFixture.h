#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "gateway/ANEGatewayClass.h"
#include "model/MainModel.h"
#include "platform/core/EventBus.h"
#include "platform/eventmap/InstanceCache.h"
#include "support/RecordingGateway.h"
#include "support/TempFolder.h"

namespace vellodrim::testsupport {

// A clean application state for one test: a fresh event bus, an empty cache of shared
// instances (so a fresh MainModel), a recording gateway, and the model's save store in a
// temporary data folder. Everything is put back when the test ends.
class ModelTestFixture : public ::testing::Test {
  protected:
    ModelTestFixture() {
        platform::EventBus::reset();
        platform::eventmap::InstanceCache::reset();
        model = MainModel::instance();
        model->saveSharedData()->setDataFolder(dataFolder.path());
    }
    ~ModelTestFixture() override {
        model.reset();
        platform::eventmap::InstanceCache::reset();
        platform::EventBus::reset();
    }

    fakes::TempFolder dataFolder;
    RecordingGateway::Installed gateway;
    std::shared_ptr<MainModel> model;
};

}  // namespace vellodrim::testsupport
