// The quick registration of a person from a sale or purchase screen: one
// row in the table of its role, every column the screen does not fill at
// its default, the client and the employee inactive until someone completes
// them.

#include <mappers/pessoas/cMapPessoa.h>

#include <mappers/frame/ColunasSql.h>

#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/resultados/cDPRetorno.h>

#include <ado/Recordset.h>
#include <rt/Convert.h>
#include <rt/Date.h>

#include <initializer_list>

namespace {

// One default for a list of columns.
void Textos(ColunasSql& c, std::string_view valor, std::initializer_list<const char*> colunas) {
    for (const char* coluna : colunas) c.Texto(coluna, valor);
}
void Zeros(ColunasSql& c, std::initializer_list<const char*> colunas) {
    for (const char* coluna : colunas) c.Numero(coluna, 0);
}
void Datas(ColunasSql& c, const rt::Date& data, std::initializer_list<const char*> colunas) {
    for (const char* coluna : colunas) c.Data(coluna, data);  // the zero date is written Null
}

const rt::Date kSemData{};
rt::Date Data1900() { return rt::DateSerial(1900, 1, 1); }

// CPF, CNPJ and CEP as the full registrations store them: their digits,
// whatever the mask the objects read them in.
std::string Digitos(const std::string& mascarado) { return rt::CStr(cUtlGeral().RetiraCaracter(rt::Variant(mascarado))); }

// The person's address and city, the same in every role with an address.
void Endereco(ColunasSql& c, cDPPessoa& p) {
    auto cidade = p.DPCidade();
    c.Texto("endereco", p.Endereco).Texto("bairro", p.Bairro);
    c.Texto("cidade", cidade->Descricao).Texto("uf", cidade->Estado).Texto("cep", Digitos(cidade->CEP()));
    c.Numero("codigo_cidade", cidade->Codigo);
}

}  // namespace

std::shared_ptr<cDPPessoa> cMapPessoa::SalvarCadastroPessoaSimplificado(rt::ObjectPtr& DPCadastro) {
    return Protege("cIMapPessoa_SalvarCadastroPessoaSimplificado", std::make_shared<cDPPessoa>(),
                   [&]() -> std::shared_ptr<cDPPessoa> {
                       std::shared_ptr<cDPRetorno> r;
                       std::shared_ptr<cDPPessoa> pessoa;
                       int32_t* codigo = nullptr;
                       if (auto f = std::dynamic_pointer_cast<cDPfornecedor>(DPCadastro)) {
                           r = SalvarFornecedorSimplificado(*f);
                           pessoa = f->DPPessoa();
                           codigo = &f->Codigo;
                       } else if (auto t = std::dynamic_pointer_cast<cDPTransportadora>(DPCadastro)) {
                           r = SalvarTransportadoraSimplificado(*t);
                           pessoa = t->DPPessoa();
                           codigo = &t->Codigo;
                       } else if (auto c = std::dynamic_pointer_cast<cDPCliente>(DPCadastro)) {
                           r = SalvarClienteSimplificado(*c);
                           pessoa = c->DPPessoa();
                           codigo = &c->Codigo;
                       } else if (auto e = std::dynamic_pointer_cast<cDPFuncionario>(DPCadastro)) {
                           r = SalvarFuncionarioSimplificado(*e);
                           pessoa = e->DPPessoa();
                           codigo = &e->Codigo;
                       }
                       if (!r || !r->Resultado) return std::make_shared<cDPPessoa>();
                       *codigo = r->CodigoRegistro;
                       pessoa->CodigoDefVinculado = r->CodigoRegistro;
                       return pessoa;
                   });
}

std::shared_ptr<cDPRetorno> cMapPessoa::InsereSimplificado(std::string_view tabela, int32_t& codigo,
                                                           const std::function<void(ColunasSql&)>& colunas,
                                                           std::string_view frase, const std::string& nome) {
    const bool calculado = codigo == 0;
    const int32_t empresa = EmpresaLogada();
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        // The next code and the insert in one unit: another workstation's
        // save of the same table waits until this one ends, so it never
        // takes the same code and no failure is shown for a save that goes
        // in.
        TransacaoPersistencia transacao(Gerente());
        if (calculado) {
            codigo = ObterNovoCodigoPessoa(tabela);
            if (codigo == 0) break;
        }
        ColunasSql c;
        c.Numero("codigo", codigo);
        colunas(c);
        if (Gerente().InserirRecordset(tabela, c.Colunas(), c.Valores(), empresa, true)) {
            // The audit row's own outcome does not undo a registration made
            // (it runs in a unit of its own inside this one).
            Audita(std::string(frase) + std::to_string(codigo) + " - " + nome, "Cadastro rápido", empresa);
            transacao.Confirma();
            return Retorno(true, codigo);
        }
        // A writer outside the system that took the code: the next one is
        // tried once more.
        if (!calculado) break;
        auto rs = Consulta(Utl().sqlNumero("SELECT 1 FROM " + std::string(tabela) + " WHERE ", 2, "codigo = ", codigo), 1);
        const bool tomado = rs && !rs->Eof();
        if (rs) rs->Close();
        if (!tomado) break;
    }
    if (calculado) codigo = 0;  // a retry computes it again
    return Retorno(false, 0);
}

std::shared_ptr<cDPRetorno> cMapPessoa::SalvarClienteSimplificado(cDPCliente& cliente) {
    return Protege("SalvarClienteSimplificado", Retorno(false, 0), [&] {
        auto p = cliente.DPPessoa();
        return InsereSimplificado(
            "cliente", cliente.Codigo,
            [&](ColunasSql& c) {
                c.Texto("razao_social", p->RazaoSocial).Texto("nome_fantasia", p->RazaoSocial);
                Endereco(c, *p);
                c.Texto("cgc", Digitos(p->CNPJ())).Texto("identidade", p->Identidade);
                c.Texto("conta_contabil", cliente.ContaContabil);
                c.Numero("empresa", EmpresaLogada());
                c.Data("data_cadastro", rt::Today()).Data("data_alteracao", kSemData);
                c.Texto("pais", "BRASIL");
                c.Numero("pessoa", 1).Numero("inativo", 1);  // inactive until the registration is completed
                c.Texto("restricao", "CADASTRO RAPIDO");
                c.Texto("observacoes",
                        "CLIENTE CADASTRADO DE FORMA SIMPLIFICADA, NAO EFETUAR VENDAS SEM A MANUTENÇÃO!");
                c.Texto("nome_regiao", "SEM REGIAO").Texto("nome_grupo_cliente", "SEM GRUPO").Texto("nome_rota", "SEM ROTA");
                c.Texto("novo", "S");
                Textos(c, "N", {"alterar", "novo_ecommerce", "alterar_ecommerce"});
                Textos(c, "0", {"super_simples", "aliquota_subst_super_simples", "cliente_tare", "industria_fabricante"});
                Datas(c, Data1900(),
                      {"data_admissao", "data_comercial_1", "data_comercial_2", "data_comercial_3", "data_banco_1",
                       "data_banco_2", "data_banco_3", "inicio_cartao", "vencimento_cartao", "nascimento_socio_1",
                       "fundacao_socio_1", "nascimento_socio_2", "fundacao_socio_2", "nascimento_socio_3",
                       "fundacao_socio_3", "data_consulta_spc", "data_nascimento", "data_ult_compra_comercial_1",
                       "data_ult_compra_comercial_2", "data_ult_compra_comercial_3"});
                Zeros(c, {"renda_trabalho", "maior_fatura_1", "ultima_fatura_1", "maior_fatura_2", "ultima_fatura_2",
                          "maior_fatura_3", "ultima_fatura_3", "codigo_pagamento", "limite_credito",
                          "vencimento_parcelas", "codigo_vendedor", "indice", "desconto_duplicatas",
                          "vendas_negativado", "debito_aberto", "suframa", "atacado_varejo", "juros", "codigo_regiao",
                          "codigo_grupo_cliente", "codigo_rota", "codigo_cidade_cobranca", "codigo_cidade_trabalho",
                          "reducao_icms", "codigo_suframa", "valor_parcelas", "reajuste", "data_acumulativo",
                          "limite_compra_comercial_1", "limite_compra_comercial_2", "limite_compra_comercial_3",
                          "multa", "dias_protesto", "cod_banco", "codigo_acessor", "desconto_piscofins",
                          "desconto_fidelidade", "fk_formafaturamento", "tipo_ie", "codigo_protesto"});
                Textos(c, "",
                       {"caixa_postal", "telefone", "fax", "telefone_dados", "orgao_emissor", "inscricao_estadual",
                        "ponto_referencia", "ponto_referencia_1", "endereco_cobranca", "bairro_cobranca",
                        "cidade_cobranca", "uf_cobranca", "caixa_postal_cobranca", "cep_cobranca", "telefone_cobranca",
                        "fax_cobranca", "fone1_cobranca", "ponto_referencia_cobranca", "ponto_referencia_cobranca1",
                        "email", "site", "nome_pai", "nome_mae", "endereco_pai", "bairro_pai", "cidade_pai", "conjuge",
                        "local_trabalho", "endereco_trabalho", "bairro_trabalho", "cidade_trabalho", "uf_trabalho",
                        "cep_trabalho", "telefone_trabalho", "fax_trabalho", "cargo_funcao", "nome_comercial_1",
                        "fone_comercial_1", "pagamento_comercial_1", "contato_comercial_1", "conceito_comercial_1",
                        "nome_comercial_2", "fone_comercial_2", "pagamento_comercial_2", "contato_comercial_2",
                        "conceito_comercial_2", "nome_comercial_3", "fone_comercial_3", "pagamento_comercial_3",
                        "contato_comercial_3", "conceito_comercial_3", "nome_banco_1", "fone_banco_1", "conta_banco_1",
                        "contato_banco_1", "conceito_banco_1", "agencia_banco_1", "nome_banco_2", "fone_banco_2",
                        "conta_banco_2", "contato_banco_2", "conceito_banco_2", "agencia_banco_2", "nome_banco_3",
                        "fone_banco_3", "conta_banco_3", "contato_banco_3", "conceito_banco_3", "agencia_banco_3",
                        "nome_socio_1", "identidade_socio_1", "emissor_socio_1", "cpf_socio_1", "endereco_socio_1",
                        "bairro_socio_1", "cidade_socio_1", "estado_socio_1", "cep_socio_1", "telefone_socio_1",
                        "nome_socio_2", "identidade_socio_2", "emissor_socio_2", "cpf_socio_2", "endereco_socio_2",
                        "bairro_socio_2", "cidade_socio_2", "estado_socio_2", "cep_socio_2", "telefone_socio_2",
                        "nome_socio_3", "identidade_socio_3", "emissor_socio_3", "cpf_socio_3", "endereco_socio_3",
                        "bairro_socio_3", "cidade_socio_3", "estado_socio_3", "cep_socio_3", "telefone_socio_3",
                        "forma_pagamento", "codigo_cartao", "senha_cartao", "nome_vendedor", "negativo_spc", "contatos",
                        "obs_restricao", "crm", "foto", "email_cobranca", "codigo_tare", "inscricao_municipal"});
                // cid is a number: an empty text is no number, so it stays Null.
                c.CodigoOuNulo("cid", 0);
            },
            "Inclusão no cadastro de clientes: ", p->RazaoSocial);
    });
}

std::shared_ptr<cDPRetorno> cMapPessoa::SalvarFornecedorSimplificado(cDPfornecedor& fornecedor) {
    return Protege("SalvarFornecedorSimplificado", Retorno(false, 0), [&] {
        auto p = fornecedor.DPPessoa();
        return InsereSimplificado(
            "fornecedor", fornecedor.Codigo,
            [&](ColunasSql& c) {
                c.Texto("razao_social", p->RazaoSocial).Texto("nome_fantasia", p->RazaoSocial);
                Endereco(c, *p);
                c.Texto("cgc", Digitos(p->CNPJ())).Texto("identidade", p->Identidade).Texto("email", p->Email);
                c.Texto("conta_contabil", fornecedor.ContaContabil);
                c.Numero("empresa", EmpresaLogada());
                c.Data("data_cadastro", rt::Today()).Data("data_alteracao", Data1900());
                c.Texto("pais", "BRASIL").Texto("observacoes", "CADASTRO SIMPLIFICADO").Texto("nome_grupo", "SEM GRUPO");
                c.Numero("pessoa", 1).Numero("eventual", 1);
                Zeros(c, {"red_icms", "icms_subst", "reducao_invertido", "codigo_grupo", "juros", "inativo",
                          "helaboratorio", "disponivel_ecommerce", "prazo_entrega", "tipo_ie", "aliq_funrural"});
                c.Logico("retem_funrural", false);
                Textos(c, "",
                       {"caixa_postal", "telefone", "fax", "telefone_dados", "orgao_emissor", "inscricao_estadual",
                        "ponto_referencia", "site", "contatos", "nome_logomarca"});
            },
            "Inclusão no cadastro de fornecedor: ", p->RazaoSocial);
    });
}

std::shared_ptr<cDPRetorno> cMapPessoa::SalvarTransportadoraSimplificado(cDPTransportadora& transportadora) {
    return Protege("SalvarTransportadoraSimplificado", Retorno(false, 0), [&] {
        auto p = transportadora.DPPessoa();
        return InsereSimplificado(
            "transportadora", transportadora.Codigo,
            [&](ColunasSql& c) {
                c.Texto("nome", p->RazaoSocial).Texto("fantasia", p->RazaoSocial);
                Endereco(c, *p);
                c.Texto("e_mail", p->Email).Texto("cgc", Digitos(p->CNPJ())).Texto("identidade", p->Identidade);
                c.Numero("empresa", EmpresaLogada());
                c.Numero("pessoa", 1);
                c.Texto("conta_contabil", transportadora.ContaContabil.empty() ? "0" : transportadora.ContaContabil);
                Textos(c, "", {"telefone", "fax", "postal", "inscricao_estadual", "ponto_referencia", "cpf",
                               "orgao_emissao", "antt"});
            },
            "Inclusão no cadastro de transportadora: ", p->RazaoSocial);
    });
}

std::shared_ptr<cDPRetorno> cMapPessoa::SalvarFuncionarioSimplificado(cDPFuncionario& funcionario) {
    return Protege("SalvarFuncionarioSimplificado", Retorno(false, 0), [&] {
        auto p = funcionario.DPPessoa();
        return InsereSimplificado(
            "funcionario", funcionario.Codigo,
            [&](ColunasSql& c) {
                c.Texto("nome", p->RazaoSocial);
                c.Numero("empresa", EmpresaLogada());
                c.Numero("inativo", 1);  // inactive until the registration is completed
                c.Logico("desconto_somente_logado", true);
                Datas(c, kSemData, {"data_nascimento", "data_admissao", "data_cadastro", "demissao", "data_alteracao"});
                Zeros(c, {"comissao_varejo", "comissao_atacado", "categoria", "relacao", "desc_varejo", "desc_atacado",
                          "meta_venda", "codigo_cidade", "codigo_cidade_nasc", "filhos", "menores", "estudando",
                          "salario", "estado_civil", "compartilhado"});
                Textos(c, "", {"cargo", "endereco", "bairro", "cep", "uf", "cpf", "identidade", "orgao_emissor",
                               "telefone", "recados", "celular", "carteira_trabalho", "pis", "pai", "mae", "esposo",
                               "cursos", "emprego", "Observacoes", "email"});
            },
            "Inclusão no cadastro de funcionário: ", p->RazaoSocial);
    });
}
