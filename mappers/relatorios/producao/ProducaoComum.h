#pragma once
// What the production printouts (order, dispatch control, composition)
// take from the printing company, the raw-material and cost codes they
// read as numbers, and the collections they key "1", "2", ... as they add.

#include <core/TextoJunto.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/producao/cDPProducaoEmpresa.h>

#include <rt/Collection.h>
#include <rt/Convert.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace producao {

// Name, code, CNPJ, state registration and telephone of the company.
inline void PreencheEmpresa(cDPProducaoEmpresa& cabecalho, const cDPEmpresas& empresa) {
    cabecalho.CNPJ = empresa.Cgc;
    cabecalho.InscricaoEstadual = empresa.InscricaoEstadual;
    cabecalho.NomeEmpresa = empresa.Nome;
    cabecalho.CodigoEmpresa = empresa.Codigo;
    cabecalho.TelefoneEmpresa = empresa.Telefone;
}

// The two address lines of the printouts: the order and the composition
// print the state right after a comma ("Rua X - 100, Centro, Curitiba,PR"),
// the dispatch control after " - " ("Rua X - 100, Centro, Curitiba - PR").
// Each separator stands only between parts that are there: a company
// without a district or a city prints "Rua X - 100, PR", never ", ,".
inline std::string Endereco(const cDPEmpresas& e, std::string_view antesDoEstado) {
    using texto_junto::Juntos;
    return Juntos({Juntos({e.Logradouro, e.Numero}, " - "), e.Bairro, Juntos({e.NomeCidade, e.Estado}, antesDoEstado)},
                  ", ");
}
inline std::string EnderecoSemEspaco(const cDPEmpresas& e) { return Endereco(e, ","); }
inline std::string EnderecoComTraco(const cDPEmpresas& e) { return Endereco(e, " - "); }

// A code column read into a 32-bit code: an empty or Null code is 0; a
// code that is no number raises 13, as assigning it would.
inline int32_t Codigo(const std::string& texto) {
    return texto.empty() ? 0 : rt::CLng(rt::Variant(texto));
}

// The object under the collection's next key.
inline void Adiciona(rt::Collection& colecao, const rt::ObjectPtr& objeto) {
    colecao.Add(rt::Variant(objeto), rt::Variant(std::to_string(colecao.Count() + 1)));
}

}  // namespace producao
