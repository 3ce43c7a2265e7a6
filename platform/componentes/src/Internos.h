#pragma once
// Shared by the host and the components of this machine.
#include <componentes/Componentes.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace componentes::interno {

void Anota(std::string_view classe, std::string_view acao, std::string_view membro,
           const std::vector<rt::Variant>& argumentos);
void AnotaTextos(std::string_view classe, std::string_view acao, std::string_view membro,
                 std::vector<std::string> argumentos);

// The outside object a variant holds; no object for anything else.
ObjetoPtr ComoRegistro(const rt::Variant& v);

// The components installed on a fresh process.
std::vector<std::pair<std::string, Fabrica>> ComponentesDestaMaquina();

// Forgets the process-wide log-in context.
void LimpaContexto();

// Raises 450 unless the call has at least that many arguments.
void ExigeArgumentos(std::string_view classe, std::string_view operacao, const std::vector<rt::Variant>& argumentos,
                     std::size_t quantos);

// The components of this machine, by family.
rt::Variant ImprimePedido(const Objeto& impressora, std::string_view operacao, std::vector<rt::Variant>& argumentos);
// Each record of the list, its fields in the order they were set.
rt::Variant ImprimeListagem(const Objeto& relatorio, std::string_view titulo, std::string_view tipo,
                            std::string_view lista, const std::vector<std::string>& cabecalho);
rt::Variant IniciaProgramaJava(const Objeto& lancador, std::vector<rt::Variant>& argumentos);
rt::Variant EnviaEmail(std::vector<rt::Variant>& argumentos);
rt::Variant GravaXml(std::vector<rt::Variant>& argumentos);

}  // namespace componentes::interno
