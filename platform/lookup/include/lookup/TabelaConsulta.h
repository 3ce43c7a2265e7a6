#pragma once
// The outside table lookup: created, given a table number, asked for a text
// by a text. Table 3 answers the IBGE code of a state (by its name or its
// two-letter code, letter case and accents ignored); table 13 the
// description of a CFOP ("5102" or "5.102"). An unknown key answers "".

#include <functional>
#include <memory>
#include <string>

namespace lookup {

inline constexpr int kTabelaEstados = 3;
inline constexpr int kTabelaCFOP = 13;

class ITabelaConsulta {
public:
    virtual ~ITabelaConsulta() = default;
    virtual void SelecionaTabela(int numero) = 0;
    virtual std::string Consulta(const std::string& chave) = 0;
};

// Reads the shipped tables (see CMakeLists.txt for where they are found).
class TabelaArquivo : public ITabelaConsulta {
public:
    void SelecionaTabela(int numero) override { tabela_ = numero; }
    std::string Consulta(const std::string& chave) override;

private:
    int tabela_ = 0;
};

using Fabrica = std::function<std::shared_ptr<ITabelaConsulta>()>;
std::shared_ptr<ITabelaConsulta> CriaTabelaConsulta();
void DefineFabrica(Fabrica fabrica);  // nullptr restores TabelaArquivo

}  // namespace lookup
