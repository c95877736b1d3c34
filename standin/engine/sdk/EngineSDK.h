#pragma once
// The engine's HostSDK: one service class per domain header of the SDK.
#include "HostSDK.h"

namespace StandIn {

class Engine;

class ObjectsService : public virtual SDKObjects {
public:
    explicit ObjectsService(Engine& engine) : m_engine(engine) {}
    RVHandle FindObjectByName(const TXString& name) override;
    int16_t GetObjectTypeCode(RVHandle object) override;
    TXString GetObjectName(RVHandle object) override;
    bool SetObjectName(RVHandle object, const TXString& name) override;
    RVHandle GetDocumentRoot() override;
    RVHandle GetParentObject(RVHandle object) override;
    RVHandle GetFirstMemberObject(RVHandle container) override;
    RVHandle GetNextObject(RVHandle object) override;
    RVHandle GetActiveLayer() override;
    RVHandle CreateEmptyGroup() override;
    bool AddObjectToContainer(RVHandle object, RVHandle container) override;
    bool DeleteObject(RVHandle object, int16_t flag) override;
    int32_t GetObjectInternalIndex(RVHandle object) override;
    RVHandle GetObjectByInternalIndex(int32_t index) override;

private:
    Engine& m_engine;
};

class UndoService : public virtual SDKUndo {
public:
    explicit UndoService(Engine& engine) : m_engine(engine) {}
    void CloseUndoEvent() override;
    void BeginUndoEvent(int16_t eventType) override;
    void NameUndoEvent(const TXString& name) override;
    int32_t EndUndoEvent() override;
    int32_t CancelUndoEvent() override;
    int32_t UndoRecordBeforeModify(RVHandle object) override;
    int32_t UndoRecordNewObject(RVHandle object) override;
    int32_t UndoRecordBeforeDelete(RVHandle object) override;
    int32_t UndoRecordBeforeMove(RVHandle object) override;
    int32_t UndoRecordAfterMove(RVHandle object) override;
    int32_t UndoRecordSelectionChange(RVHandle object) override;
    int32_t UndoRecordSelectionState(RVHandle object) override;

private:
    Engine& m_engine;
};

class AlertsService : public virtual SDKAlerts {
public:
    explicit AlertsService(Engine& engine) : m_engine(engine) {}
    void ShowErrorAlert(const TXString& message, const TXString& advice) override;
    void ShowInformationAlert(const TXString& message, const TXString& advice, int16_t minorFlag,
                              const TXString& arg1, const TXString& arg2, const TXString& arg3) override;
    int16_t AskQuestion(const TXString& question, const TXString& advice, int16_t defaultButton,
                        const TXString& yesCaption, const TXString& noCaption) override;

private:
    Engine& m_engine;
};

class ResourcesService : public virtual SDKResources {
public:
    explicit ResourcesService(Engine& engine) : m_engine(engine) {}
    bool GetResourceString(TXString& out, const TXString& path, const TXString& key, int16_t kind) override;

private:
    Engine& m_engine;
};

class HostSettingsService : public virtual SDKHostSettings {
public:
    explicit HostSettingsService(Engine& engine) : m_engine(engine) {}
    bool GetHostSettingByCode(int16_t code, void* value, size_t size) override;
    bool SetHostSettingByCode(int16_t code, const void* value, size_t size) override;

private:
    Engine& m_engine;
};

class EngineSDK final : public HostSDK,
                        ObjectsService,
                        UndoService,
                        AlertsService,
                        ResourcesService,
                        HostSettingsService {
public:
    explicit EngineSDK(Engine& engine)
        : ObjectsService(engine),
          UndoService(engine),
          AlertsService(engine),
          ResourcesService(engine),
          HostSettingsService(engine) {}
    // The host owns its SDK; the count only tracks holders.
    uint32_t AddRef() override { return ++m_refs; }
    uint32_t Release() override { return m_refs ? --m_refs : 0; }

private:
    uint32_t m_refs = 0;
};

}  // namespace StandIn
