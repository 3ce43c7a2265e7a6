#pragma once
// The mapper test base plus the production, grid and inventory tables and
// the registrations the production reports read, emptied; and the
// printing company of the printouts.

#include <mappers/testing/MapeadoresTest.h>

#include <domain/empresa/cDPEmpresas.h>

#include <memory>

class MapeadoresProducaoTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec(
            "DELETE FROM movimento_industria; DELETE FROM composicao_produto; DELETE FROM cadastro_etapas; "
            "DELETE FROM movimento_lote; DELETE FROM cad_grade; DELETE FROM movimento_grade; "
            "DELETE FROM cadastro_cores; DELETE FROM cadastro_caracteristica; "
            "DELETE FROM cadastro_tamanhocaracteristica; DELETE FROM estoque_tamanho; "
            "DELETE FROM movimento_entrada_saida_grade; DELETE FROM tb_item_inventario; DELETE FROM tb_inventario; "
            "DELETE FROM produto; DELETE FROM grupo; DELETE FROM tb_marca; DELETE FROM fornecedor; "
            "DELETE FROM estoque WHERE codigo_do_produto <> '0'; DELETE FROM cliente; DELETE FROM funcionario; "
            "DELETE FROM cadastro_cidades; DELETE FROM dados_impressora; DELETE FROM empresas;");
    }

    // Company 3, Curitiba.
    static std::shared_ptr<cDPEmpresas> Empresa() {
        auto e = std::make_shared<cDPEmpresas>();
        e->Codigo = 3;
        e->Nome = "Loja Tres";
        e->Cgc = "12345678000199";
        e->InscricaoEstadual = "9012";
        e->Logradouro = "Rua XV";
        e->Numero = "10";
        e->Bairro = "Centro";
        e->NomeCidade = "Curitiba";
        e->Estado = "PR";
        e->Telefone = "4133334444";
        return e;
    }
    // The parts of the company's address line, any of them missing.
    struct PartesDoEndereco {
        const char *logradouro, *numero, *bairro, *cidade, *estado;
    };
    static std::shared_ptr<cDPEmpresas> Empresa(const PartesDoEndereco& p) {
        auto e = Empresa();
        e->Logradouro = p.logradouro;
        e->Numero = p.numero;
        e->Bairro = p.bairro;
        e->NomeCidade = p.cidade;
        e->Estado = p.estado;
        return e;
    }
};
