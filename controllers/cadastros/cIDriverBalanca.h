#pragma once
// The scale driver: an outside component, created by its ProgID, that lists
// the scale models, serial ports and speeds it supports, opens and closes
// the communication with a scale and reads its weight. A model's number is
// its position in Modelos(). A read that finds no answering scale raises
// error 424.
//
// The workstation that has a scale installs the driver under kProgIdDriverBalanca;
// without it the scale controller reports that it cannot reach a scale.

#include <rt/Object.h>

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kProgIdDriverBalanca = "DriverBalanca.Balanca";

class cIDriverBalanca : public virtual rt::Object {
public:
    virtual bool AbrirComunicacao(int32_t modelo, const std::string& porta, int32_t velocidade) = 0;
    virtual void FecharComunicacao() = 0;
    // The weight on the scale of the open communication.
    virtual double LerPesoAtual() = 0;
    // One weighing with these settings, without an open communication.
    virtual double Pesar(int32_t modelo, const std::string& porta, int32_t velocidade) = 0;
    virtual std::vector<std::string> Modelos() = 0;
    virtual std::vector<std::string> Portas() = 0;
    virtual std::vector<int32_t> Velocidades() = 0;
};
