#pragma once
// Persistent key-value store of the workstation. A value lives under a root
// (the callers' 32-bit root handle), a key path and a value name; key paths
// and names compare without regard to letter case, as the registry did.
// A value is a text (kTexto) or a 32-bit number (kNumero).

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

namespace registry {

inline constexpr int kTexto = 1;   // REG_SZ
inline constexpr int kNumero = 4;  // REG_DWORD

using Valor = std::variant<std::string, uint32_t>;

class IRegistro {
public:
    virtual ~IRegistro() = default;
    // Creates the key when it is missing; replaces a value of any type.
    virtual void Grava(int32_t raiz, const std::string& caminho, const std::string& nome,
                       const Valor& valor) = 0;
    // No value gives nullopt.
    virtual std::optional<Valor> Le(int32_t raiz, const std::string& caminho,
                                    const std::string& nome) const = 0;
};

// Kept in memory only: tests, and the fallback when no file can be used.
class RegistroMemoria : public IRegistro {
public:
    void Grava(int32_t raiz, const std::string& caminho, const std::string& nome,
               const Valor& valor) override;
    std::optional<Valor> Le(int32_t raiz, const std::string& caminho,
                            const std::string& nome) const override;

protected:
    using Chave = std::tuple<int32_t, std::string, std::string>;
    std::map<Chave, Valor> valores_;
};

// Kept in one text file, rewritten whole (through a temporary file and a
// rename) on every write so that a crash never leaves half a file.
class RegistroArquivo : public RegistroMemoria {
public:
    explicit RegistroArquivo(std::filesystem::path arquivo);
    void Grava(int32_t raiz, const std::string& caminho, const std::string& nome,
               const Valor& valor) override;
    const std::filesystem::path& Arquivo() const { return arquivo_; }

private:
    void Carrega();
    void Salva() const;
    std::filesystem::path arquivo_;
};

// The store the procedures use. By default a RegistroArquivo in
// $RETAGUARDA_REGISTRO, else $XDG_CONFIG_HOME (or ~/.config)/retaguarda/registro.txt.
IRegistro& Servico();
// Replaces the store (tests install a RegistroMemoria); nullptr restores the default.
void DefineServico(std::shared_ptr<IRegistro> servico);

}  // namespace registry
